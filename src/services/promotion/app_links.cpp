/*
 * Opens store pages and web links from buttons and signs. AppDetailsCtrl parses a comma-separated
 * table of games into rows that are looked up by name; LoadingButton finds its game there by the
 * name of the picture it shows. GoToStore and OpenLinkBtn carry their own address instead. All
 * three components end in OpenAfterTheGate, which takes the address to open.
 */
#include "services/promotion/app_links.h"

#include <algorithm>
#include <ranges>

#include "core/app/dont_destory.h"
#include "engine/content/resources.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "platform/host.h"
#include "services/analytics/my_flurry.h"
#include "services/cross_promotion/cp_manager.h"
#include "services/native/vexa_utils.h"

REGISTER(LoadingButton);
REGISTER(GoToStore);
REGISTER(OpenLinkBtn);

namespace {

/// The lines of a text, each without a carriage return at either end.
std::vector<std::string_view> Lines(std::string_view text) {
    // The views point into `text`, which must outlive them. Text that ends in a line break yields
    // one last empty line, which Read skips.
    std::vector<std::string_view> lines;
    for (const auto part : std::views::split(text, '\n')) {
        std::string_view line(part.begin(), part.end());
        if (line.starts_with('\r')) line.remove_prefix(1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
    }
    return lines;
}

// Every comma separates, even one between quotes, so no cell of the table may hold a comma.
std::vector<std::string_view> Cells(std::string_view line) {
    std::vector<std::string_view> cells;
    for (const auto part : std::views::split(line, ',')) cells.emplace_back(part.begin(), part.end());
    return cells;
}

std::string Unquoted(std::string_view cell) {
    if (cell.starts_with('"')) cell.remove_prefix(1);
    if (cell.ends_with('"')) cell.remove_suffix(1);
    return std::string(cell);
}

/// The name of a picture without its sheet: "bakery" for "promotion/apps#bakery".
std::string PictureName(const Sprite& sprite) {
    const std::string& name = sprite.Name();
    // Without a '#', find gives npos, and adding 1 wraps round to 0, so the whole name is kept.
    return name.substr(name.find('#') + 1);
}

}  // namespace

std::vector<AppDetail> AppDetailsCtrl::Read(std::string_view text) {
    const std::vector<std::string_view> lines = Lines(text);
    if (lines.empty()) return {};
    const std::vector<std::string_view> header = Cells(lines[0]);
    // A missing column gets the index just past the header, which makes `needed` larger than the
    // header and the table empty. With "name,android" alone, ios becomes 2 and needed 3, more than
    // the 2 columns there are. Header names are compared as written, quotes included.
    const auto column = [&header](std::string_view name) {
        return int(std::ranges::find(header, name) - header.begin());
    };
    const int name = column("name"), ios = column("ios"), android = column("android");
    const int needed = std::max({name, ios, android}) + 1;
    if (needed > int(header.size())) return {};
    std::vector<AppDetail> rows;
    for (std::size_t at = 1; at < lines.size(); ++at) {
        if (lines[at].empty()) continue;
        const std::vector<std::string_view> cells = Cells(lines[at]);
        // A row too short to reach the last needed column is dropped; extra cells do no harm.
        if (int(cells.size()) < needed) continue;
        rows.push_back({Unquoted(cells[name]), Unquoted(cells[ios]), Unquoted(cells[android])});
    }
    return rows;
}

const std::vector<AppDetail>& AppDetailsCtrl::AllAppDetails() {
    // The rows own copies of their text, so the resource's text may go after this line. While the
    // table yields no rows, each call reads it again.
    if (_allAppDetails.empty()) _allAppDetails = Read(Resources::Read(kResource).value_or(""));
    return _allAppDetails;
}

const AppDetail* AppDetailsCtrl::GetAppDetail(const std::string& appName) {
    const std::vector<AppDetail>& rows = AllAppDetails();
    const auto found = std::ranges::find(rows, appName, &AppDetail::appName);
    // Points into the cached table, so it is valid as long as the controller keeps its rows.
    return found == rows.end() ? nullptr : &*found;
}

std::string AppDetailsCtrl::GetNowPlatformLink(const std::string& appName) {
    const AppDetail* row = GetAppDetail(appName);
    return row ? row->link_google : "";
}

void LoadingButton::Start() {
    m_btn1 = Find("Button1")->Get<Button>();
    m_btn2 = Find("Button2")->Get<Button>();
    Hook(m_btn1);
    Hook(m_btn2);
}

void LoadingButton::Hook(const Ref<Button>& button) {
    // The picture is looked at when the tap comes, so a button whose sprite has changed opens the
    // game it shows now.
    button->onClick.Add(this, [this, button] { OpenUrl(PictureName(button->Get<UiImage>()->sprite)); });
}

void LoadingButton::OpenUrl(const std::string& appName) {
    // The tap is logged even when the table has no row for the picture and nothing opens.
    MyFlurry::LogEvent("点击Loading外链" + appName);
    if (const AppDetail* row = AppDetailsCtrl::Instance()->GetAppDetail(appName)) OpenMarket_Link(row->link_google);
}

void LoadingButton::OpenMarket_Link(const std::string& link) {
    OpenAfterTheGate(link);
}

void GoToStore::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(googleLink);
}

void GoToStore::Check(Problems& problems) const {
    problems.Require(!googleLink.empty(), "needs a googleLink");
}

void GoToStore::Start() {
    MyCollButton::Start();
    OnMouseClick.Add(this, &GoToStore::Clicked);
}

void GoToStore::Clicked() {
    if (!canClick) return;
    // Cleared before the page is opened, so quick repeated taps open it once; taps count again
    // after 0.4 seconds.
    canClick = false;
    OpenAfterTheGate(googleLink);
    // The app object waits out the rest, so that the sign takes taps again even if it was hidden meanwhile.
    DontDestory::Instance()->After(kRestSeconds, [sign = Ref<GoToStore>(this)] {
        // The sign may have been destroyed during the wait.
        if (sign) sign->canClick = true;
    });
}

void OpenLinkBtn::Describe(Fields& fields) {
    FIELDS(link, containAppName);
}

void OpenLinkBtn::Check(Problems& problems) const {
    problems.Require(!link.empty(), "needs a link");
}

void OpenLinkBtn::Start() {
    if (containAppName) {
        std::string name = Engine::Host().settings.productName;
        // Each round replaces one space and puts none back, so the loop ends: "My Game" becomes
        // "My%20Game". Other characters are left as they are.
        for (std::size_t at; (at = name.find(' ')) != name.npos;) name.replace(at, 1, "%20");
        link += name;
    }
    Get<Button>()->onClick.Add(this, [this] { OpenAfterTheGate(link); });
}
