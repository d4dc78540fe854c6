/*
 * Encodes channels as an Ogg Vorbis file in memory. EncodeOgg creates an Encoder, whose
 * constructor writes the headers, feeds it the audio in chunks through Add, and ends with one call
 * of Finish. Samples become blocks, blocks become packets, and packets become pages that are
 * appended to one string. The channels must be equally long, as the first one's length counts for
 * all.
 */
#include "ogg.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace bake::sound {
namespace {

constexpr float kQuality = 0.5f;
constexpr size_t kChunk = 4096;
constexpr int kStreamSerial = 1;  // usually random; fixed here so that a clip always has the same bytes

/// The encoder's state, and the file so far.
class Encoder {
public:
    explicit Encoder(int channels) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, channels, kSampleRate, kQuality) != 0) {
            throw std::runtime_error("the Vorbis encoder refuses the format");
        }
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, kStreamSerial);

        ogg_packet headers[3];
        vorbis_analysis_headerout(&dsp_, &comment_, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
        // Flushing ends the header page here, because Vorbis audio has to begin on a fresh page.
        WritePages(ogg_stream_flush);
    }

    // The library's structures point to one another and own memory, so a copy would point into the
    // original and free its memory twice.
    Encoder(const Encoder&) = delete;

    // Clears in the reverse order of set-up; info_ goes last because dsp_ refers to it.
    ~Encoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }

    void Add(const std::vector<Signal>& channels, size_t start, size_t count) {
        float** buffers = vorbis_analysis_buffer(&dsp_, count);
        for (const Signal& channel : channels) std::copy_n(channel.begin() + start, count, *buffers++);
        Encode(count);
    }

    std::string Finish() {
        // A count of zero tells the library that the audio has ended, so nothing can be added
        // afterwards.
        Encode(0);
        WritePages(ogg_stream_flush);
        return std::move(bytes_);
    }

private:
    void Encode(size_t count) {
        vorbis_analysis_wrote(&dsp_, count);
        // The library holds samples back until they fill a block, so one chunk may yield several
        // blocks or none.
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&dsp_, &packet);) ogg_stream_packetin(&stream_, &packet);
        }
        WritePages(ogg_stream_pageout);
    }

    // Takes ogg_stream_pageout to write only pages that are due, or ogg_stream_flush to force out
    // a part-filled one. A page points into the stream's own memory, so its bytes are copied
    // before the next call.
    void WritePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; nextPage(&stream_, &page);) {
            bytes_.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    ogg_stream_state stream_;
    std::string bytes_;
};

}  // namespace

std::string EncodeOgg(const std::vector<Signal>& channels) {
    Encoder encoder(channels.size());
    const size_t length = channels.front().size();
    // 10000 samples go in as 4096, 4096 and 1808.
    for (size_t start = 0; start < length; start += kChunk)
        encoder.Add(channels, start, std::min(kChunk, length - start));
    return encoder.Finish();
}

}  // namespace bake::sound
