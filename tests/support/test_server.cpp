/*
 * Runs an httplib server on a thread of its own and answers from fixture files, while the test's
 * thread sets the coming replies and reads what has arrived. The constructor prepares the folder,
 * the certificate, the routes and the port in that order, and returns once the server is running;
 * the destructor stops it, joins the thread and deletes the folder. Handlers run on the server's
 * threads, so one mutex guards the counts, kept queries, bodies and fixture names that both sides
 * touch.
 */
#include "support/test_server.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

std::string ContentType(const std::string& name) {
    if (name.ends_with(".png")) return "image/png";
    if (name.ends_with(".json")) return "application/json";
    return "text/plain";
}

/// Counts a request in service from its start to its end.
class InService {
public:
    InService(std::atomic<int>& atOnce, std::atomic<int>& most) : atOnce_(atOnce) {
        const int now = ++atOnce_;
        // A failed exchange reloads `seen`, so the loop ends once the stored peak is at least
        // `now`. With a peak of 1 and two threads at 2 and 3, if 3 is stored first, the thread
        // with 2 fails, sees 3 and leaves it.
        int seen = most.load();
        while (now > seen && !most.compare_exchange_weak(seen, now)) {
        }
    }
    ~InService() { --atOnce_; }

private:
    std::atomic<int>& atOnce_;
};

/// Writes a new key and a certificate signed by it for `address` into `folder`, as "key.pem" and "cert.pem".
void MakeCertificate(const std::string& folder, const std::string& address) {
    EVP_PKEY* key = EVP_RSA_gen(2048);
    X509* certificate = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Valid from a minute ago until a day from now, so it holds at once.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 24L * 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(address.c_str()), -1,
                               -1, 0);
    // Issuer and subject are the same name: the certificate vouches for itself, so a client can
    // trust it directly as a file.
    X509_set_issuer_name(certificate, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    // A client that connects to an IP address looks for it among the alternative names, not in CN.
    // CA:TRUE lets the certificate stand as its own root.
    for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, "IP:" + address},
                                     std::pair{NID_basic_constraints, std::string("critical,CA:TRUE")}}) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
        // Adds a copy, so the extension is still ours to free.
        X509_add_ext(certificate, extension, -1);
        X509_EXTENSION_free(extension);
    }
    // The signature covers every field set above, so it has to come last.
    X509_sign(certificate, key, EVP_sha256());

    BIO* keyFile = BIO_new_file((folder + "/key.pem").c_str(), "w");
    PEM_write_bio_PrivateKey(keyFile, key, nullptr, nullptr, 0, nullptr, nullptr);
    BIO_free(keyFile);
    BIO* certificateFile = BIO_new_file((folder + "/cert.pem").c_str(), "w");
    PEM_write_bio_X509(certificateFile, certificate);
    // Freeing the BIO flushes and closes the file, which MakeServer opens next.
    BIO_free(certificateFile);
    X509_free(certificate);
    EVP_PKEY_free(key);
}

std::unique_ptr<httplib::Server> MakeServer(TestServer::Line line, const std::string& folder) {
    if (line == TestServer::Line::plain) return std::make_unique<httplib::Server>();
    MakeCertificate(folder, line == TestServer::Line::misnamed ? "127.0.0.2" : "127.0.0.1");
    auto server = std::make_unique<httplib::SSLServer>((folder + "/cert.pem").c_str(), (folder + "/key.pem").c_str());
    // The SSLServer constructor does not throw over a bad key or certificate; this is where it
    // shows.
    if (!server->is_valid()) throw std::runtime_error("the test server has no usable certificate");
    return server;
}

std::string NewFolder() {
    std::string folder = (std::filesystem::temp_directory_path() / "web-test-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so `folder` holds the real name afterwards.
    if (!mkdtemp(folder.data())) throw std::runtime_error("no folder for the test server");
    return folder;
}

}  // namespace

std::string WebFixture(const std::string& name) {
    // Binary mode keeps images byte for byte.
    std::ifstream file(std::string(TEST_FIXTURES) + "/web/" + name, std::ios::binary);
    if (!file) throw std::runtime_error("no fixture " + name);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The members are initialised in the order of their declaration, and MakeServer writes the
// certificate into `folder_`, so `folder_` has to stay declared before `server_`.
TestServer::TestServer(Line line)
    : folder_(NewFolder()),
      certificateFile_(line == Line::plain ? "" : folder_ + "/cert.pem"),
      server_(MakeServer(line, folder_)) {
    auto& server = *server_;
    server.Get("/files/(.+)", [this](const httplib::Request& request, httplib::Response& response) {
        // `path` comes without the query, so requests that differ only in their query share one
        // count.
        Count(request.path);
        const std::string name = request.matches[1];
        response.set_content(WebFixture(name), ContentType(name).c_str());
    });
    server.Get("/slow/(.+)", [this](const httplib::Request& request, httplib::Response& response) {
        Count(request.path);
        // Lives until the handler returns, so it spans the sleep: two overlapping requests bring
        // the peak to 2. Only this route is counted in it.
        const InService counted(atOnce_, mostAtOnce_);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const std::string name = request.matches[1];
        response.set_content(WebFixture(name), ContentType(name).c_str());
    });
    server.Get("/cut/(.+)", [this](const httplib::Request& request, httplib::Response& response) {
        Count(request.path);
        const std::string name = request.matches[1];
        // Shared, because the provider runs after this handler has returned and its locals are
        // gone.
        auto bytes = std::make_shared<std::string>(WebFixture(name));
        // Announces the full size but sends half: for a fixture of 1000 bytes the client is
        // promised 1000 and gets 500.
        response.set_content_provider(bytes->size(), ContentType(name).c_str(),
                                      [bytes](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(bytes->data(), bytes->size() / 2);
                                          return false;  // Drops the line.
                                      });
    });
    server.Get(R"(/status/(\d+))", [this](const httplib::Request& request, httplib::Response& response) {
        Count(request.path);
        response.status = std::stoi(request.matches[1]);
    });
    server.Get(R"(/big/(\d+))", [this](const httplib::Request& request, httplib::Response& response) {
        Count(request.path);
        response.set_content(std::string(std::stoul(request.matches[1]), 'x'), "text/plain");
    });
    server.Post("/echo", [this](const httplib::Request& request, httplib::Response& response) {
        Count(request.path);
        response.set_content(request.get_header_value("Content-Type") + "\n" + request.body, "text/plain");
    });
    server.Post("/idverify/verify.do", [this](const httplib::Request& request, httplib::Response& response) {
        Count(request.path);
        // Taken after Count, which locks the same mutex itself; the other way round the handler
        // would deadlock.
        const std::lock_guard lock(mutex_);
        identityBodies_.push_back(request.body);
        response.set_content(WebFixture(identityReply_), "application/json");
    });
    server.Get("/idverify/get_date.do", [this](const httplib::Request& request, httplib::Response& response) {
        Count(request.path);
        response.set_content(WebFixture("idverify_dates.json"), "application/json");
    });
    // Each of these answers with the fixture that the test set last, and keeps the query that asked for it.
    const auto serveKeepingQueries = [&](const char* path, std::vector<std::string>& queries,
                                         const std::string& fixture) {
        // `queries` and `fixture` refer to members of this server, so they stay valid after the
        // constructor returns, and a fixture set later is seen by the next request.
        server.Get(path, [this, &queries, &fixture](const httplib::Request& request, httplib::Response& response) {
            Count(request.path);
            const std::lock_guard lock(mutex_);
            // "/vote/config?a=1" is kept as "a=1". Without a '?', npos + 1 wraps to 0 and the
            // whole target is kept.
            queries.push_back(request.target.substr(request.target.find('?') + 1));
            // Served reads the fixture's name under the lock held here and takes none itself.
            response.set_content(Served(fixture), "application/json");
        });
    };
    serveKeepingQueries("/cpv2/config", crossPromoQueries_, crossPromoConfig_);
    serveKeepingQueries("/bcp/getUnityInfo", promotionQueries_, promotionData_);
    serveKeepingQueries("/vote/config", pollQueries_, pollConfig_);
    server.Post("/vote/sbt", [this](const httplib::Request& request, httplib::Response& response) {
        Count(request.path);
        const std::lock_guard lock(mutex_);
        // Kept before the status is set, so a vote answered with an error status is recorded too.
        votes_.push_back(request.get_header_value("Content-Type") + "\n" + request.body);
        response.status = voteStatus_;
        response.set_content(R"({"code":0})", "application/json");
    });
    // Last, so that it answers only what no route above takes.
    server.Get("(.*)", [this](const httplib::Request& request, httplib::Response& response) {
        Count(request.path);
        const std::lock_guard lock(mutex_);
        const auto reply = replies_.find(request.path);
        // A path without a reply has been counted above, but its query is not kept.
        if (reply == replies_.end()) {
            response.status = 404;
            return;
        }
        const std::size_t query = request.target.find('?');
        // A request without a query adds an empty string, so the list has one entry for each
        // request answered here.
        queries_[request.path].push_back(query == std::string::npos ? "" : request.target.substr(query + 1));
        response.set_content(Served(reply->second), ContentType(reply->second).c_str());
    });
    // Binding here, not on the thread, means that the port is known before any handler or caller
    // asks for the address.
    port_ = server.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("the test server found no port");
    thread_ = std::thread([&server] { server.listen_after_bind(); });
    // A stop that comes before the server listens is lost, and the join would wait for ever.
    while (!server.is_running()) std::this_thread::yield();
}

TestServer::~TestServer() {
    // The stop makes listen_after_bind return; without it the join would not end.
    server_->stop();
    thread_.join();
    std::error_code ignored;
    // The overload with an error code reports a failed removal there, where a throw out of a
    // destructor would end the program.
    std::filesystem::remove_all(folder_, ignored);
}

std::string TestServer::Host() const {
    return "127.0.0.1:" + std::to_string(port_);
}

// `path` brings its own leading slash; an empty one gives the bare address that Served puts into
// fixtures.
std::string TestServer::Url(const std::string& path) const {
    return (certificateFile_.empty() ? "http://" : "https://") + Host() + path;
}

int TestServer::Requests(const std::string& path) const {
    const std::lock_guard lock(mutex_);
    // Looks up without inserting, so asking about an unseen path gives 0 and leaves the map as it
    // was.
    const auto found = requests_.find(path);
    return found == requests_.end() ? 0 : found->second;
}

void TestServer::SetIdentityReply(const std::string& fixture) {
    const std::lock_guard lock(mutex_);
    // Only the name is stored; the file is opened when a request comes, so a wrong name shows up
    // then and not here.
    identityReply_ = fixture;
}

std::vector<std::string> TestServer::IdentityBodies() const {
    const std::lock_guard lock(mutex_);
    // Returns a copy made under the lock, so the test can walk through it while further requests
    // arrive.
    return identityBodies_;
}

void TestServer::SetCrossPromoConfig(const std::string& fixture) {
    const std::lock_guard lock(mutex_);
    crossPromoConfig_ = fixture;
}

// `path` has to match the request's path exactly, without a query. The fixed routes are matched
// first, so a reply set for "/vote/config" is not used.
void TestServer::SetReply(const std::string& path, const std::string& fixture) {
    const std::lock_guard lock(mutex_);
    replies_[path] = fixture;
}

std::vector<std::string> TestServer::Queries(const std::string& path) const {
    const std::lock_guard lock(mutex_);
    const auto found = queries_.find(path);
    return found == queries_.end() ? std::vector<std::string>() : found->second;
}

void TestServer::SetPollConfig(const std::string& fixture) {
    const std::lock_guard lock(mutex_);
    pollConfig_ = fixture;
}

void TestServer::SetVoteStatus(int status) {
    const std::lock_guard lock(mutex_);
    voteStatus_ = status;
}

std::vector<std::string> TestServer::PollQueries() const {
    const std::lock_guard lock(mutex_);
    return pollQueries_;
}

std::vector<std::string> TestServer::Votes() const {
    const std::lock_guard lock(mutex_);
    return votes_;
}

std::vector<std::string> TestServer::CrossPromoQueries() const {
    const std::lock_guard lock(mutex_);
    return crossPromoQueries_;
}

void TestServer::SetPromotionData(const std::string& fixture) {
    const std::lock_guard lock(mutex_);
    promotionData_ = fixture;
}

std::vector<std::string> TestServer::PromotionQueries() const {
    const std::lock_guard lock(mutex_);
    return promotionQueries_;
}

std::string TestServer::Served(const std::string& fixture) const {
    std::string text = WebFixture(fixture);
    // Searches from the start until no mark is left; 8 is the length of "{server}". The address
    // put in contains no such mark, so the loop ends.
    for (std::size_t at; (at = text.find("{server}")) != text.npos;) text.replace(at, 8, Url(""));
    return text;
}

// Includes GETs answered with 404, but not a POST to an unknown path, as that reaches no handler.
int TestServer::AllRequests() const {
    const std::lock_guard lock(mutex_);
    int all = 0;
    for (const auto& [path, count] : requests_) all += count;
    return all;
}

void TestServer::Count(const std::string& path) {
    const std::lock_guard lock(mutex_);
    // A path's first request creates its entry at 0 and makes it 1.
    ++requests_[path];
}
