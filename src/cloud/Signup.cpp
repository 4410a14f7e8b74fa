// Creating an account: the user record first, then the account's first
// profile (a placeholder avatar, an info object with empty fields and zero
// counters, its join date, and the link from the user to it). The caller's
// thread only builds the first request; the rest runs on a worker thread of
// the manager, which waits for each answer before it sends the next request.

#include "base/ResourceFolder.h"
#include "cloud/CloudDiagnostics.h"
#include "cloud/CreatorLoads.h"
#include "cloud/JsonContentType.h"
#include "cloud/PresetUploadService.h"
#include "cloud/WebPresetManager.h"

#include <cpprest/json.h>
#include <wx/string.h>

#include <fstream>
#include <system_error>
#include <utility>

namespace {

using orvel::cloud::HttpRequest;
using orvel::cloud::HttpResult;
using web::json::value;

using orvel::cloud::content_type::kJson;
constexpr const char* kPlaceholderName = "img_profile_placeholder.png";
// The picture is a few kilobytes; anything far larger is not ours.
constexpr std::streamoff kMaxPlaceholderBytes = 4 * 1024 * 1024;

std::string utf8(const std::wstring& text) { return wxString(text).utf8_string(); }

// An object whose members keep the order they were added in.
value orderedObject() { return value::object(true); }

std::string signupBody(const std::string& username, const std::string& password, const std::string& email) {
    value body = orderedObject();
    body["username"] = value::string(username);
    body["password"] = value::string(password);
    body["email"] = value::string(email);
    return body.serialize();
}

std::string infoObjectBody(const std::optional<orvel::cloud::UploadedFile>& photo, const std::string& username,
                           const std::string& email) {
    value body = orderedObject();
    body["artist"] = value::boolean(false);
    body["bandName"] = value::string("");
    body["description"] = value::string("");
    body["firstName"] = value::string("");
    body["lastName"] = value::string("");
    body["orvelVersion"] = value::string("");
    if (photo) {
        value file = orderedObject();
        file["__type"] = value::string("File");
        file["name"] = value::string(photo->name);
        file["url"] = value::string(photo->url);
        body["photo"] = std::move(file);
    }
    body["presetCount"] = value::number(0);
    body["downloadCount"] = value::number(0);
    body["publishCount"] = value::number(0);
    body["likeCount"] = value::number(0);
    body["ninja"] = value::boolean(false);
    body["username"] = value::string(username);
    body["email"] = value::string(email);
    body["artistLink"] = value::string("");
    value links = orderedObject();
    links["youtube"] = value::string("");
    links["facebook"] = value::string("");
    links["twitter"] = value::string("");
    body["socialLinks"] = std::move(links);
    return body.serialize();
}

std::string joinDateBody(const std::string& createdAt) {
    value date = orderedObject();
    date["__type"] = value::string("Date");
    date["iso"] = value::string(createdAt);
    value body = orderedObject();
    body["joinDate"] = std::move(date);
    return body.serialize();
}

std::string userLinkBody(const std::string& infoObjectId) {
    value pointer = orderedObject();
    pointer["__type"] = value::string("Pointer");
    pointer["className"] = value::string("userInfoObject");
    pointer["objectId"] = value::string(infoObjectId);
    value body = orderedObject();
    body["userInfoObject"] = std::move(pointer);
    return body.serialize();
}

}  // namespace

namespace WebPresetManager {

void Manager::signup(const std::wstring& username, const std::wstring& password, const std::wstring& email,
                     std::function<void(bool)> done) {
    // Without the session's token: the account does not exist yet.
    HttpRequest request = makeServiceRequest("POST");
    request.target = "users";
    request.contentType = kJson;
    request.body = signupBody(utf8(username), utf8(password), utf8(email));

    // `done` is taken out of its one shared slot when it is called, so it
    // runs exactly once, on the thread or here when none could start.
    auto pending = std::make_shared<std::function<void(bool)>>(std::move(done));
    auto finish = [pending](bool success) {
        std::function<void(bool)> callback = std::exchange(*pending, {});
        if (callback) {
            callback(success);
        }
    };
    auto task = [this, request = std::move(request), finish, username, email]() mutable {
        bool success = false;
        try {
            const HttpResult reply = send(std::move(request)).get();
            // A name or address already taken is answered 400; nothing is
            // saved then and no profile is made.
            const std::optional<orvel::cloud::SignupReply> account =
                reply.answered() && reply.status == 201 ? orvel::cloud::readSignupReply(reply.body) : std::nullopt;
            if (account) {
                // Every profile request acts for the new user, the avatar
                // upload included.
                m_sessionManager->saveSession(account->sessionToken);
                success = sendUserInfo(account->objectId, username, email);
            }
        } catch (...) {
            // Nothing here is meant to throw; should it, the caller still
            // hears how it ended.
            success = false;
        }
        finish(success);
    };
    bool started = false;
    try {
        started = startThread(std::move(task));
    } catch (const std::system_error&) {
        // The system could not give us a thread.
        started = false;
    }
    if (!started) {
        finish(false);
    }
}

bool Manager::sendUserInfo(const std::string& userObjectId, const std::wstring& username, const std::wstring& email) {
    if (!orvel::cloud::isPlainObjectId(userObjectId)) {
        return false;
    }
    // Without an avatar the profile is made all the same, without a photo.
    const std::optional<orvel::cloud::UploadedFile> photo = uploadDefaultAvatar(userObjectId);

    HttpRequest create = makeParseRequest("POST");
    create.target = "classes/userInfoObject";
    create.contentType = kJson;
    create.body = infoObjectBody(photo, utf8(username), utf8(email));
    const HttpResult created = send(std::move(create)).get();
    const std::optional<orvel::cloud::CreatedObject> info =
        created.answered() && created.status == 201 ? orvel::cloud::readCreatedObject(created.body) : std::nullopt;
    if (!info || !orvel::cloud::isPlainObjectId(info->objectId)) {
        orvel::cloud::diagnostic("UserInfoObject creation failed\n");
        return false;
    }

    HttpRequest joinDate = makeParseRequest("PUT");
    joinDate.target = "classes/userInfoObject/" + info->objectId;
    joinDate.contentType = kJson;
    joinDate.body = joinDateBody(info->createdAt);
    const HttpResult dated = send(std::move(joinDate)).get();
    if (!dated.answered() || dated.status != 200) {
        orvel::cloud::diagnostic("UserInfoObject creation failed\n");
        return false;
    }

    HttpRequest link = makeParseRequest("PUT");
    link.target = "users/" + userObjectId;
    link.contentType = kJson;
    link.body = userLinkBody(info->objectId);
    const HttpResult linked = send(std::move(link)).get();
    return linked.answered() && linked.status == 200;
}

std::optional<orvel::cloud::UploadedFile> Manager::uploadDefaultAvatar(const std::string& userObjectId) {
    std::optional<std::string> picture;
    if (orvel::cloud::isPlainObjectId(userObjectId)) {
        picture = orvel::cloud::openPlaceholderImage();
    }
    std::optional<orvel::cloud::UploadedFile> file;
    if (picture) {
        HttpRequest request = makeParseRequest("POST");
        request.target = "files/" + userObjectId + "_" + kPlaceholderName;
        request.contentType = "image/png";
        request.headers.emplace_back("accept", kJson);
        request.body = std::move(*picture);
        const HttpResult reply = send(std::move(request)).get();
        if (reply.answered() && reply.status == 201) {
            file = orvel::cloud::readUploadedFile(reply.body);
        }
    }
    if (!file) {
        orvel::cloud::diagnostic("Image upload failed");
        return std::nullopt;
    }
    orvel::cloud::diagnostic("%s\n", file->name.c_str());
    return file;
}

}  // namespace WebPresetManager

namespace orvel::cloud {

std::optional<std::string> openPlaceholderImage() {
    const wxString path = orvel::resourcePath(kPlaceholderName);
    if (path.empty()) {
        return std::nullopt;
    }
    std::ifstream in(path.utf8_string(), std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size <= 0 || size > kMaxPlaceholderBytes) {
        return std::nullopt;
    }
    in.seekg(0, std::ios::beg);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!in.read(bytes.data(), size)) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace orvel::cloud
