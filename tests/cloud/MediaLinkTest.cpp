// The demonstration-clip links a publisher may give: the accepted forms give
// their markup byte for byte, everything else (and every attempt to smuggle
// markup into the stored preview code) is refused.

#include "cloud/MediaLink.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using orvel::cloud::MakeEmbedCode;

std::string videoMarkup(const std::string& id) {
    return "<iframe width=\"560\" height=\"315\" src=\"https://www.youtube.com/embed/" + id +
           "\" frameborder=\"0\" allowfullscreen></iframe>";
}

std::string audioMarkup(const std::string& rest) {
    return "<iframe width=\"100%\" scrolling=\"no\" frameborder=\"no\" "
           "src=\"https://w.soundcloud.com/player/?url=https%3A//" +
           rest +
           "&color=ffaa2b&auto_play=false&hide_related=true&show_comments=false&show_user=true&show_reposts=false&"
           "visual=true\"></iframe>";
}

std::string trackMarkup(const std::string& track) {
    return "<iframe width=\"100%\" height=\"450\" scrolling=\"no\" frameborder=\"no\" "
           "src=\"https://w.soundcloud.com/player/?url=https%3A//api.soundcloud.com/tracks/" +
           track +
           "&amp;auto_play=false&amp;hide_related=false&amp;show_comments=true&amp;show_user=true&amp;show_reposts="
           "false&amp;visual=true\"></iframe>";
}

TEST(MediaLink, AcceptedFormsGiveTheirMarkupByteForByte) {
    struct Case {
        const char* link;
        std::string markup;
    };
    const Case cases[] = {
        {"https://www.youtube.com/watch?v=dQw4w9WgXcQ", videoMarkup("dQw4w9WgXcQ")},
        // Further query parameters after the identifier are matched by the tail.
        {"https://www.youtube.com/watch?v=dQw4w9WgXcQ&list=PL123&index=2", videoMarkup("dQw4w9WgXcQ")},
        // A short link with a time.
        {"https://youtu.be/a-b_C9?t=42", videoMarkup("a-b_C9")},
        // Neither scheme nor "www.".
        {"youtube.com/watch?v=XyZ_09-", videoMarkup("XyZ_09-")},
        {"http://m.youtube.com/watch?v=mob1le", videoMarkup("mob1le")},
        {"https://www.youtube.com/embed/emb3d", videoMarkup("emb3d")},
        {"https://soundcloud.com/artist-name/a-track", audioMarkup("soundcloud.com/artist-name/a-track")},
        {"www.soundcloud.com/artist/track?in=artist/sets/one",
         audioMarkup("soundcloud.com/artist/track?in=artist/sets/one")},
        // The host alone.
        {"soundcloud.com", audioMarkup("soundcloud.com")},
        {"https://m.soundcloud.com/a/b", audioMarkup("soundcloud.com/a/b")},
        {"<iframe width=\"100%\" height=\"166\" scrolling=\"no\" frameborder=\"no\" allow=\"autoplay\" "
         "src=\"https://w.soundcloud.com/player/?url=https%3A//api.soundcloud.com/tracks/293&color=%23ff5500\">"
         "</iframe>",
         trackMarkup("293")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(MakeEmbedCode(c.link), std::optional<std::string>(c.markup));
    }
}

TEST(MediaLink, EverythingElseIsRefused) {
    const std::string longLink = "https://soundcloud.com/" + std::string(10000, 'a');
    const std::string refused[] = {
        "",
        "HTTPS://www.youtube.com/watch?v=abc",   // the scheme in capitals
        " https://www.youtube.com/watch?v=abc",  // a leading blank
        " soundcloud.com/a/b",
        "https://example.org/watch?v=abc",
        // The audio player's embed code without an "&" after the track.
        "<iframe src=\"https://w.soundcloud.com/player/?url=https%3A//api.soundcloud.com/tracks/293\"></iframe>",
        // A pasted video embed code: the video form must match from the start.
        "<iframe width=\"560\" height=\"315\" src=\"https://www.youtube.com/embed/abc\" frameborder=\"0\">"
        "</iframe>",
        // Markup smuggled into the stored preview code.
        "soundcloud.com/a\"><script>alert(1)</script>",
        "soundcloud.com/a' onmouseover='alert(1)",
        "soundcloud.com/a b",
        "soundcloud.com/a`b",
        "soundcloud.com/a<b",
        "soundcloud.com/a\tb",
        std::string("soundcloud.com/a\x01", 17),
        "<iframe src=\"https://w.soundcloud.com/player/?url=https%3A//api.soundcloud.com/tracks/29x3&c=1\">",
        "<iframe src=\"x\" api.soundcloud.com/tracks/\"><script>&\">",
        // Far too long: refused before any matching.
        longLink,
        "https://www.youtube.com/watch?v=" + std::string(3000, 'a'),
    };
    for (const std::string& link : refused) {
        SCOPED_TRACE(link.substr(0, 80));
        EXPECT_EQ(MakeEmbedCode(link), std::nullopt);
    }
}

}  // namespace
