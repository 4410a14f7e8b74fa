// The cloud preset browser on the tests' own instance of the service (run
// the gallery through tests/cloud-server/with-service.sh):
//
// "cloud-browser": the seed's first user logged in, the Community list in
// the gallery's window and, in a second window, My Library with its filter
// panel open. Prints "cloud-browser: ready" once both show their first page.
//
// "cloud-browser-states": three browsers side by side in the views the user
// meets when a page does not simply come: still loading with "Cancel" (a
// local server that never answers), failed with "Reload" (a port nobody
// listens on) and "No presets found" (a search matching nothing on the
// service). Prints "cloud-browser-states: ready" once all three are there.

#include "GalleryPages.h"
#include "LoopbackHttpServer.h"
#include "cloud/ServiceSettings.h"
#include "cloud/SessionStore.h"
#include "cloud/WebPresetManager.h"
#include "cloud/ui/WebPreset.h"
#include "cloud/ui/webPresetCell.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyFlatButton.h"

#include <cpprest/json.h>
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/weakref.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace orvel::gallery {

namespace {

const wxSize kBrowserSize(600, 700);
const wxSize kNarrowBrowserSize(410, 640);

std::string fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

struct Account {
    std::string username;
    std::string password;
};

// The seed's first user, or what keeps the page from using the service.
std::optional<Account> firstSeededUser(std::string& problem) {
    if (fromEnvironment("ORVEL_CLOUD_URL").empty()) {
        problem = "needs the tests' cloud service: run the gallery through tests/cloud-server/with-service.sh";
        return std::nullopt;
    }
    std::ifstream seedFile(fromEnvironment("ORVEL_CLOUD_SEED"));
    std::stringstream seedText;
    seedText << seedFile.rdbuf();
    try {
        const web::json::value user = web::json::value::parse(seedText.str()).at("users").at(0);
        return Account{user.at("username").as_string(), user.at("password").as_string()};
    } catch (const std::exception&) {
        problem = "cannot read the service's seeded users from ORVEL_CLOUD_SEED (\"" +
                  fromEnvironment("ORVEL_CLOUD_SEED") + "\")";
        return std::nullopt;
    }
}

// Says on the page and on the terminal why the page cannot show a browser.
void explain(wxWindow* page, wxSizer* sizer, const char* pageName, const std::string& problem) {
    std::fprintf(stderr, "%s: %s\n", pageName, problem.c_str());
    auto* row = new wxBoxSizer(wxVERTICAL);
    row->Add(new wxStaticText(page, wxID_ANY, wxString::FromUTF8(problem)));
    sizer->Add(labelled(page, "No browser", row), 0, wxALL, 12);
}

// The clients of the page, each of its own (a client tells one browser of
// its pages) with a cache folder of its own; they live until the gallery
// ends. Sessions go to a file of the temporary folder, never to the
// desktop's keyring.
WebPresetManager::Manager& newClient(const std::string& baseUrl, const std::string& applicationId,
                                     const std::string& restKey, const char* cacheName) {
    static std::vector<std::unique_ptr<WebPresetManager::Manager>> clients;
    const std::string folder = (wxFileName::GetTempDir() + "/orvel-gallery").utf8_string();
    static std::once_flag storeInstalled;
    std::call_once(storeInstalled, [&] {
        cloud::installSessionStore(std::make_shared<cloud::FileSessionStore>(folder + "/sessions"));
    });
    WebPresetManager::ManagerOptions options;
    options.cacheFolder = folder + "/" + cacheName + "/";
    wxFileName::Mkdir(options.cacheFolder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    clients.push_back(
        std::make_unique<WebPresetManager::Manager>(cloud::ServiceSettings{baseUrl, applicationId, restKey}, options));
    return *clients.back();
}

WebPresetManager::Manager& serviceClient(const char* cacheName) {
    return newClient(fromEnvironment("ORVEL_CLOUD_URL"), fromEnvironment("ORVEL_CLOUD_APP_ID"),
                     fromEnvironment("ORVEL_CLOUD_REST_KEY"), cacheName);
}

class LoginDone final : public WebPresetManager::LoginListener {
public:
    void loginFinished(bool success) override { finished.set_value(success); }
    std::promise<bool> finished;
};

// Logs the account in on a thread of the client, which waits for the
// session's user as the user's lists need it, then runs `then` on the GUI
// thread with the client's browser, while there still is one. A failed
// login is said on the terminal and `then` never runs.
void logInThen(WebPresetManager::Manager& client, const Account& account, const char* pageName,
               std::function<void(WebPreset*)> then) {
    client.startThread([&client, account, pageName, then = std::move(then)] {
        LoginDone login;
        auto finished = login.finished.get_future();
        client.sessionManager().login(account.username, account.password, &login);
        // The login ends after its attempts, also when the service is gone.
        const bool loggedIn = finished.get() && client.sessionManager().waitForSessionUser() != nullptr;
        if (!loggedIn) {
            std::fprintf(stderr, "%s: the service refused the login of %s, or did not answer\n", pageName,
                         account.username.c_str());
            return;
        }
        wxTheApp->CallAfter([&client, then] {
            // The browser is its client's list listener from its creation to
            // its destruction, both on the GUI thread.
            if (auto* browser = dynamic_cast<WebPreset*>(client.listListener.load())) then(browser);
        });
    });
}

WebPreset* newBrowser(wxWindow* parent, WebPresetManager::Manager& client, const wxSize& size) {
    auto* browser = new WebPreset(parent, 2011, wxDefaultPosition, size, wxBORDER_NONE, &client);
    browser->SetMinSize(size);
    return browser;
}

// The browser has left its loading view and its rows show the presets of
// the list's current page, in order.
bool showsItsPage(WebPreset* browser, WebPresetManager::Manager& client) {
    if (browser->isLoading() || !browser->listWindow->IsShown()) return false;
    const WebPresetManager::PresetList::Page page = client.currentPagePresets(browser->currentListIndex());
    if (!page || page->empty()) return false;
    const std::size_t rows = std::min(page->size(), browser->cells.size());
    for (std::size_t row = 0; row < rows; ++row) {
        if (!browser->cells[row]->IsShown() || browser->cells[row]->preset() != (*page)[row]) return false;
    }
    return true;
}

// Prints "<page>: ready" once, the first time every check holds; checked
// after each page a browser handles and at its cancel timer.
class ReadyWhen : public std::enable_shared_from_this<ReadyWhen> {
public:
    explicit ReadyWhen(const char* pageName) : m_pageName(pageName) {}

    void add(WebPreset* browser, std::function<bool(WebPreset*)> holds) {
        m_browsers.emplace_back(browser, std::move(holds));
        const std::weak_ptr<ReadyWhen> self = weak_from_this();
        auto checkLater = [self, browser](wxEvent& event) {
            event.Skip();
            // After the browser's own handler has run.
            browser->CallAfter([self] {
                if (auto ready = self.lock()) ready->check();
            });
        };
        browser->Bind(wxEVT_WEB_PRESET_LIST_LOADED, checkLater);
        browser->Bind(wxEVT_TIMER, checkLater, WebPreset::ID_CANCEL_TIMER);
    }

    void check() {
        if (m_printed) return;
        for (auto& [browser, holds] : m_browsers) {
            if (!browser || !holds(browser.get())) return;
        }
        m_printed = true;
        std::printf("%s: ready\n", m_pageName);
        std::fflush(stdout);
    }

private:
    const char* m_pageName;
    std::vector<std::pair<wxWeakRef<WebPreset>, std::function<bool(WebPreset*)>>> m_browsers;
    bool m_printed = false;
};

// Kept for the run: the browsers' handlers only hold weak references.
std::vector<std::shared_ptr<ReadyWhen>>& readiness() {
    static std::vector<std::shared_ptr<ReadyWhen>> kept;
    return kept;
}

}  // namespace

void buildCloudBrowserPage(wxWindow* page, wxSizer* sizer) {
    constexpr const char* kName = "cloud-browser";
    std::string problem;
    const std::optional<Account> account = firstSeededUser(problem);
    if (!account) {
        explain(page, sizer, kName, problem);
        return;
    }
    WebPresetManager::Manager& communityClient = serviceClient("browser-community");
    WebPresetManager::Manager& libraryClient = serviceClient("browser-library");

    WebPreset* community = newBrowser(page, communityClient, kBrowserSize);
    auto* row = new wxBoxSizer(wxVERTICAL);
    row->Add(community, 1, wxEXPAND);
    sizer->Add(labelled(page, "Community", row), 1, wxALL | wxEXPAND, 6);

    // A window of its own, closed with the gallery's.
    wxWindow* galleryFrame = wxGetTopLevelParent(page);
    auto* libraryFrame = new wxFrame(galleryFrame, wxID_ANY, "Cloud browser - My Library");
    WebPreset* library = newBrowser(libraryFrame, libraryClient, kBrowserSize);
    auto* librarySizer = new wxBoxSizer(wxVERTICAL);
    librarySizer->Add(library, 1, wxEXPAND);
    libraryFrame->SetSizerAndFit(librarySizer);

    auto ready = std::make_shared<ReadyWhen>(kName);
    readiness().push_back(ready);
    ready->add(community, [&communityClient](WebPreset* browser) { return showsItsPage(browser, communityClient); });
    ready->add(library, [&libraryClient](WebPreset* browser) {
        return browser->currentListIndex() == WebPresetManager::myLibraryList && browser->filterPanel->IsShown() &&
               showsItsPage(browser, libraryClient);
    });

    page->CallAfter([galleryFrame, libraryFrame] {
        galleryFrame->Move(0, 0);
        libraryFrame->Move(galleryFrame->GetSize().x + 20, 0);
        libraryFrame->Show();
    });
    logInThen(communityClient, *account, kName, [](WebPreset* browser) { browser->ReloadPresets(); });
    logInThen(libraryClient, *account, kName, [](WebPreset* browser) {
        // What a click on the tab does.
        wxCommandEvent click(wxEVT_BUTTON, WebPreset::ID_MY_LIBRARY_TAB);
        click.SetEventObject(browser);
        browser->GetEventHandler()->ProcessEvent(click);
        browser->ShowFilterPanel(true);
    });
}

void buildCloudBrowserStatesPage(wxWindow* page, wxSizer* sizer) {
    constexpr const char* kName = "cloud-browser-states";
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(columns, 1, wxEXPAND);
    auto column = [&](const char* caption, WebPresetManager::Manager& client) {
        WebPreset* browser = newBrowser(page, client, kNarrowBrowserSize);
        auto* row = new wxBoxSizer(wxVERTICAL);
        row->Add(browser, 1, wxEXPAND);
        columns->Add(labelled(page, caption, row), 0, wxALL, 6);
        return browser;
    };
    auto ready = std::make_shared<ReadyWhen>(kName);
    readiness().push_back(ready);

    // Waits for an answer that never comes; "Cancel" shows after a while.
    WebPreset* loading = column("Loading, with Cancel", silentService());
    ready->add(loading, [](WebPreset* browser) { return browser->isLoading() && browser->cancelText->IsShown(); });
    loading->ReloadPresets();

    // Nobody listens: the load gives up and offers "Reload".
    const std::string closed =
        "http://127.0.0.1:" + std::to_string(cloud::test::LoopbackHttpServer::unusedPort()) + "/parse/";
    WebPreset* failed = column("Load failed, with Reload", newClient(closed, "app", "rest", "browser-closed"));
    ready->add(failed, [](WebPreset* browser) {
        return !browser->isLoading() && browser->loadingPanel->IsShown() && browser->reloadPageButton->IsShown();
    });
    failed->ReloadPresets();

    std::string problem;
    const std::optional<Account> account = firstSeededUser(problem);
    if (!account) {
        // The other two still show; the page is never ready without the third.
        auto* row = new wxBoxSizer(wxVERTICAL);
        auto* note = new wxStaticText(page, wxID_ANY, wxString::FromUTF8(problem));
        note->Wrap(kNarrowBrowserSize.x);
        row->Add(note);
        columns->Add(labelled(page, "No presets found", row), 0, wxALL, 6);
        std::fprintf(stderr, "%s: the empty list %s\n", kName, problem.c_str());
        return;
    }
    WebPresetManager::Manager& client = serviceClient("browser-empty");
    WebPreset* empty = column("No presets found", client);
    ready->add(empty, [](WebPreset* browser) {
        return !browser->isLoading() && browser->emptyPanel->IsShown() && !browser->listWindow->IsShown();
    });
    logInThen(client, *account, kName, [&client](WebPreset* browser) {
        // What the search panel does when the user searches for a name.
        FilterService& filter = client.loader().filters[WebPresetManager::communityList];
        {
            std::lock_guard<std::mutex> lock(filter.lock);
            filter.searchText = "zzzz-no-such-preset";
            filter.scope = FilterService::name;
        }
        filter.notify();
        browser->listChanged(WebPresetManager::communityList);
    });
}

}  // namespace orvel::gallery
