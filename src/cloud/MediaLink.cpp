#include "cloud/MediaLink.h"

// GCC 12 warns inside <regex> about a std::function it moves, a known false
// alarm of its own library at some optimisation levels; the warning is
// placed at the library's lines, so it is turned off around them.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#else
#include <regex>
#endif

namespace orvel::cloud {

namespace {

constexpr const char* kVideoEmbedPrefix = "https://www.youtube.com/embed/";
constexpr const char* kAudioPlayer = "https://w.soundcloud.com/player/?url=https%3A//";
constexpr const char* kAudioApiHost = "api.soundcloud.com";

// Characters of a URL that cannot end an attribute value or start markup:
// no quote, apostrophe, angle bracket, backtick, blank or control character.
constexpr const char* kUrlTail = R"([A-Za-z0-9\-._~:/?#\[\]@!$&()*+,;=%]*)";

// A value inside a double-quoted attribute. The accepted tails hold none of
// these characters; escaping them anyway keeps the attribute closed whatever
// a later change to the patterns lets through.
std::string attributeEscaped(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&#39;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

}  // namespace

std::optional<std::string> MakeEmbedCode(std::string_view link) {
    // The matcher recurses over the text; a long one could run it out of
    // stack. No real link comes near this.
    if (link.size() > kMaxMediaLinkLength) {
        return std::nullopt;
    }
    const std::string text(link);
    std::smatch match;

    // A video link: a watch link, a short link or an embed address.
    static const std::regex video(
        R"((?:https?://)?(?:www\.)?(?:m.)?youtu\.?be(?:\.com)?/?.*(?:watch|embed)?(?:.*v=|v/|/)([\w\-_]+).*)");
    if (std::regex_match(text, match, video)) {
        return "<iframe width=\"560\" height=\"315\" src=\"" + std::string(kVideoEmbedPrefix) + match[1].str() +
               "\" frameborder=\"0\" allowfullscreen></iframe>";
    }

    // An audio link: the host and the rest as typed, without scheme and prefixes.
    static const std::regex audio(std::string(R"(^(https?://)?(www\.)?(m\.)?(soundcloud\.com)") + kUrlTail + ")$");
    if (std::regex_match(text, match, audio)) {
        return "<iframe width=\"100%\" scrolling=\"no\" frameborder=\"no\" src=\"" + std::string(kAudioPlayer) +
               attributeEscaped(match[4].str()) +
               "&color=ffaa2b&auto_play=false&hide_related=true&show_comments=false&show_user=true&show_reposts="
               "false&visual=true\"></iframe>";
    }

    // The audio player's own embed code: only its track number is kept.
    static const std::regex audioEmbed(R"(^<iframe.*src=".*api\.soundcloud\.com/tracks/([0-9]+?)&.*".*>$)");
    if (std::regex_match(text, match, audioEmbed)) {
        return "<iframe width=\"100%\" height=\"450\" scrolling=\"no\" frameborder=\"no\" src=\"" +
               std::string(kAudioPlayer) + kAudioApiHost + "/tracks/" + match[1].str() +
               "&amp;auto_play=false&amp;hide_related=false&amp;show_comments=true&amp;show_user=true&amp;show_"
               "reposts=false&amp;visual=true\"></iframe>";
    }
    return std::nullopt;
}

}  // namespace orvel::cloud
