// Preset and creator objects of the service as the readers turn them into
// records: what each field becomes, which objects are left out, and how the
// registry makes the same service object the same record.

#include "cloud/JsonLimits.h"
#include "cloud/PresetJson.h"
#include "cloud/PresetJsonValue.h"
#include "cloud/PresetRegistry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

using orvel::cloud::parseCreatorPhotoText;
using orvel::cloud::parsePresetText;
using orvel::cloud::PresetRegistry;
using WebPresetManager::File;
using WebPresetManager::Preset;

// Sets the process's time zone for one test and puts the previous one back.
class ScopedTimeZone {
public:
    // Copies the old value into a string of its own before TZ is changed, because the pointer from
    // getenv may no longer be good after setenv. The tzset call makes the C library take up the
    // new zone before the test converts a date.
    explicit ScopedTimeZone(const char* zone) {
        if (const char* previous = std::getenv("TZ")) {
            m_previous = previous;
        }
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    // Runs also when a failed ASSERT leaves the test early, so the zone does not leak into the
    // next test. A TZ that was not set before is removed again, not set to an empty text, which
    // the C library would treat as a setting.
    ~ScopedTimeZone() {
        if (m_previous) {
            ::setenv("TZ", m_previous->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }
    // A copy would put the old zone back a second time, at the end of its own life, possibly in
    // the middle of another test.
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    // Empty when TZ was not set at all, which is kept apart from a TZ set to an empty text.
    std::optional<std::string> m_previous;
};

// Checks validity first, because an invalid wxDateTime must not be formatted. Milliseconds (%l)
// are part of the text, so an expected "00:00:00.000" also fails when only a fraction of a second
// is left over from the service's time.
std::string localText(const wxDateTime& date) {
    return date.IsValid() ? date.Format("%Y-%m-%d %H:%M:%S.%l").ToStdString() : "invalid";
}

// An object as the service sends it for a published preset, with the
// service's own pointer and file objects and fields no record keeps.
const char* const kFullObject = R"({
    "objectId": "Xk3pQ9aLm2",
    "name": "Clean Machine",
    "effectName": "Effect 249",
    "factory": true,
    "tokenName": "clean-machine",
    "productID": 249,
    "creatorName": "Blue Sky",
    "username": "bluesky",
    "featured": true,
    "orvelVersion": "0.6.0",
    "tags": "clean, bright",
    "createdAt": "2021-03-04T05:06:07.890Z",
    "previewCode": "<iframe src=\"https://media.example.com/embed/42\"></iframe>",
    "updatedAt": "2021-03-05T10:00:00.000Z",
    "effectID": 24900,
    "tokenDescription": "Chorus for clean chords",
    "description": "Chorus for clean chords",
    "preset": "<orvel_preset><info><product_id>249</product_id><name>Clean Machine</name></info></orvel_preset>",
    "userInfoObject": {"__type": "Pointer", "className": "userInfoObject", "objectId": "Inf0Sky001"},
    "presetFile": {"__type": "File", "name": "0a1b2c3d4e5f60718293a4b5c6d7e8f9_preset_Blue_Sky.pre",
                   "url": "http://127.0.0.1:1337/parse/files/app/0a1b2c3d4e5f60718293a4b5c6d7e8f9_preset_Blue_Sky.pre"},
    "userObject": {"__type": "Pointer", "className": "_User", "objectId": "UsrSky0001"},
    "instrumentId": 2,
    "likes_count": 17,
    "creatorID": "UsrSky0001",
    "artist": true,
    "presetType": "user",
    "ACL": {"*": {"read": true}}
})";

// Reads one object with a value in each field under test, mostly unlike the default, so a field
// that was skipped shows up. The fixed zone gives the date check its force: 05:06 UTC is 21:06 on
// the day before in Los Angeles.
TEST(PresetJson, AFullObjectFillsEveryFieldItNames) {
    const ScopedTimeZone zone("America/Los_Angeles");
    PresetRegistry registry;
    const Preset* preset = parsePresetText(registry, kFullObject);
    // An ASSERT, since the lines after it dereference the pointer.
    ASSERT_NE(preset, nullptr);

    EXPECT_EQ(preset->objectId, "Xk3pQ9aLm2");
    EXPECT_EQ(preset->name, "Clean Machine");
    EXPECT_EQ(preset->effectName, "Effect 249");
    EXPECT_TRUE(preset->factory);
    EXPECT_EQ(preset->productID, 249);
    EXPECT_EQ(preset->creatorName, "Blue Sky");
    EXPECT_EQ(preset->username, "bluesky");
    EXPECT_TRUE(preset->featured);
    EXPECT_EQ(preset->orvelVersion, "0.6.0");
    ASSERT_NE(preset->createdAt, nullptr);
    EXPECT_EQ(localText(*preset->createdAt), "2021-03-04 00:00:00.000");
    EXPECT_EQ(preset->previewCode, R"(<iframe src="https://media.example.com/embed/42"></iframe>)");
    EXPECT_EQ(preset->effectID, 24900);
    EXPECT_EQ(preset->description, "Chorus for clean chords");
    EXPECT_EQ(preset->preset,
              "<orvel_preset><info><product_id>249</product_id><name>Clean Machine</name></info></orvel_preset>");
    EXPECT_EQ(preset->likes_count, 17);
    ASSERT_NE(preset->userInfoObject, nullptr);
    EXPECT_EQ(preset->userInfoObject->objectId, "Inf0Sky001");
    // The service's pointer object carries only an id, so the creator record starts as not loaded
    // and without a picture. The picture comes from a separate creator object, read by
    // parseCreatorPhotoText.
    EXPECT_EQ(preset->userInfoObject->loadState.load(), CreatorInfo::notLoaded);
    EXPECT_EQ(preset->userInfoObject->photo, nullptr);
    // Compares addresses: the preset points at the registry's creator record and has no copy of
    // its own.
    EXPECT_EQ(registry.findCreator("Inf0Sky001"), preset->userInfoObject);
    ASSERT_NE(preset->presetFile, nullptr);
    EXPECT_EQ(preset->presetFile->name, "0a1b2c3d4e5f60718293a4b5c6d7e8f9_preset_Blue_Sky.pre");
    EXPECT_EQ(preset->presetFile->url,
              "http://127.0.0.1:1337/parse/files/app/0a1b2c3d4e5f60718293a4b5c6d7e8f9_preset_Blue_Sky.pre");
    // The file object names only where the service keeps the file, so a record just read has no
    // local path yet.
    EXPECT_EQ(preset->presetFile->localPath, "");
    // The object's creatorID and the id inside its userObject are the same text here. The case
    // with only a userObject, in the next test, shows that the pointer's id is enough to fill this
    // field.
    EXPECT_EQ(preset->creatorID, "UsrSky0001");
    EXPECT_EQ(preset->instrumentId, 2);

    // What only the program sets is left alone, whatever the object holds.
    EXPECT_EQ(preset->mediaLink, "");
    // The object says true for artist, so a reader that copied the field would fail here.
    EXPECT_FALSE(preset->artist);
    EXPECT_FALSE(preset->liked);
    EXPECT_FALSE(preset->deleting);
    EXPECT_FALSE(preset->unpublishing);
    EXPECT_FALSE(preset->selected);

    EXPECT_EQ(registry.find("Xk3pQ9aLm2"), preset);
    // The creator was registered as well, yet the count is 1: indexed() counts presets, not
    // creators.
    EXPECT_EQ(registry.indexed(), 1u);
}

// Each row names only the fields it is about, and its check looks at just those. Objects with
// missing fields must still give a record, in contrast to fields that are present with a wrong
// type, which reject the object.
TEST(PresetJson, MissingFieldsTakeTheirDefaults) {
    struct Case {
        const char* what;
        const char* json;
        std::function<void(const Preset&)> check;
    };
    const Case cases[] = {
        {"an empty object is a preset of defaults", R"({"objectId":"e1"})",
         [](const Preset& p) {
             EXPECT_EQ(p.name, "");
             EXPECT_FALSE(p.factory);
             EXPECT_FALSE(p.featured);
             EXPECT_EQ(p.productID, 0);
             EXPECT_EQ(p.effectID, 0);
             EXPECT_EQ(p.likes_count, 0);
             // Null means that the field was absent. A createdAt that is present but unreadable
             // gives a date object that is invalid, so code using the date has to test for both.
             EXPECT_EQ(p.createdAt, nullptr);
             EXPECT_EQ(p.presetFile, nullptr);
             EXPECT_EQ(p.userInfoObject, nullptr);
             EXPECT_EQ(p.creatorID, "");
             EXPECT_EQ(p.instrumentId, -1);
         }},
        {"no instrumentId is -1", R"({"objectId":"i1","productID":249})",
         [](const Preset& p) { EXPECT_EQ(p.instrumentId, -1); }},
        {"instrumentId 0 is an instrument, not none", R"({"objectId":"i2","productID":249,"instrumentId":0})",
         [](const Preset& p) { EXPECT_EQ(p.instrumentId, 0); }},
        {"no userObject is an empty creatorID",
         R"({"objectId":"u1","userInfoObject":{"__type":"Pointer","className":"userInfoObject","objectId":"I1"}})",
         [](const Preset& p) {
             // The two pointers are read independently: userInfoObject leads to the creator record
             // and userObject gives the creatorID, and neither fills in for the other.
             EXPECT_EQ(p.creatorID, "");
             EXPECT_NE(p.userInfoObject, nullptr);
         }},
        {"no userInfoObject is no creator record",
         R"({"objectId":"u2","userObject":{"__type":"Pointer","className":"_User","objectId":"U2"}})",
         [](const Preset& p) {
             EXPECT_EQ(p.userInfoObject, nullptr);
             EXPECT_EQ(p.creatorID, "U2");
         }},
        {"a userInfoObject without objectId is no creator record",
         R"({"objectId":"u3","userInfoObject":{"__type":"Pointer","className":"userInfoObject"}})",
         [](const Preset& p) { EXPECT_EQ(p.userInfoObject, nullptr); }},
        {"a null userInfoObject is no creator record", R"({"objectId":"u4","userInfoObject":null})",
         [](const Preset& p) { EXPECT_EQ(p.userInfoObject, nullptr); }},
        {"false flags stay false", R"({"objectId":"f1","factory":false,"featured":false})",
         [](const Preset& p) {
             EXPECT_FALSE(p.factory);
             EXPECT_FALSE(p.featured);
         }},
        {"a fraction is cut to its whole part", R"({"objectId":"n1","likes_count":7.9,"productID":240.0})",
         [](const Preset& p) {
             // Cut, not rounded: rounding would turn 7.9 into 8. The 240.0 beside it shows that a
             // number written with a decimal point is accepted for a whole-number field.
             EXPECT_EQ(p.likes_count, 7);
             EXPECT_EQ(p.productID, 240);
         }},
        {"escapes and UTF-8 come through as UTF-8", "{\"objectId\":\"t1\",\"name\":\"\\u00e9t\\u00e9 l\xC3\xA4uft\"}",
         [](const Preset& p) { EXPECT_EQ(p.name, "\xC3\xA9t\xC3\xA9 l\xC3\xA4uft"); }},
        {"an object without objectId is kept under the empty id", R"({"name":"anonymous"})",
         [](const Preset& p) {
             EXPECT_EQ(p.objectId, "");
             EXPECT_EQ(p.name, "anonymous");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new registry for each row, so that no record from an earlier row can be found in place
        // of the one being read.
        PresetRegistry registry;
        const Preset* preset = parsePresetText(registry, c.json);
        ASSERT_NE(preset, nullptr);
        c.check(*preset);
        // Holds for the row without an objectId too: its record is found under the empty text.
        EXPECT_EQ(registry.find(preset->objectId), preset);
    }
}

// One wrong field leaves the whole object out, so that the list never shows
// a preset half read; nothing of it may be registered, or the next page
// naming the id would get the broken record.
TEST(PresetJson, AnObjectWithAFieldOfTheWrongTypeIsLeftOut) {
    // The filler alone is 1048576 bytes, and the JSON around it takes the text beyond that. Apart
    // from its length the object is readable, with text in both fields, so only the size can
    // reject it.
    const std::string tooBig = R"({"objectId":"big","preset":")" + std::string(1024 * 1024, 'x') + R"("})";
    // The object around the arrays is a level as well, so the text nests to kMaxJsonNesting + 1,
    // just one more than the limit.
    const std::string tooDeep = R"({"objectId":"deep","tags":)" + std::string(orvel::cloud::kMaxJsonNesting, '[') +
                                std::string(orvel::cloud::kMaxJsonNesting, ']') + "}";
    struct Case {
        const char* what;
        std::string json;
    };
    // Numbers must be range-checked before they are narrowed: 4294967296 is 2 to the power of 32
    // and would become 0 in a 32-bit int, which is a valid instrument. Null is refused for a text,
    // a presetFile and a userObject, although the test above accepts it for a userInfoObject.
    // Fields that no record keeps are checked too, so a wrong updatedAt is enough to reject the
    // object.
    const Case cases[] = {
        {"a null description", R"({"objectId":"w","name":"n","description":null})"},
        {"a number as name", R"({"objectId":"w","name":5})"},
        {"a number as objectId", R"({"objectId":12})"},
        {"productID as text", R"({"objectId":"w","productID":"240"})"},
        {"a flag as text", R"({"objectId":"w","factory":"true"})"},
        {"a flag as number", R"({"objectId":"w","featured":1})"},
        {"likes_count beyond any int", R"({"objectId":"w","likes_count":1e12})"},
        {"instrumentId beyond any int", R"({"objectId":"w","instrumentId":4294967296})"},
        {"instrumentId as text", R"({"objectId":"w","instrumentId":"2"})"},
        {"createdAt as a date object",
         R"({"objectId":"w","createdAt":{"__type":"Date","iso":"2021-03-04T05:06:07.890Z"}})"},
        {"a field no record keeps, of the wrong type", R"({"objectId":"w","updatedAt":5})"},
        {"tags as a list", R"({"objectId":"w","tags":["clean","bright"]})"},
        {"a presetFile without url", R"({"objectId":"w","presetFile":{"__type":"File","name":"a.pre"}})"},
        {"a presetFile without name", R"({"objectId":"w","presetFile":{"__type":"File","url":"http://h/a.pre"}})"},
        {"a presetFile url that is no text", R"({"objectId":"w","presetFile":{"name":"a.pre","url":7}})"},
        {"a null presetFile", R"({"objectId":"w","presetFile":null})"},
        {"a userObject without objectId", R"({"objectId":"w","userObject":{"__type":"Pointer","className":"_User"}})"},
        {"a userObject objectId that is no text", R"({"objectId":"w","userObject":{"objectId":3}})"},
        {"a null userObject", R"({"objectId":"w","userObject":null})"},
        {"a userInfoObject objectId that is no text", R"({"objectId":"w","userInfoObject":{"objectId":null}})"},
        {"a top level that is an array", R"([{"objectId":"w"}])"},
        {"a body cut short", R"({"objectId":"w","name":"cut)"},
        {"no JSON at all", "<html>Bad Gateway</html>"},
        {"an empty text", ""},
        {"a text over the size limit", tooBig},
        {"nesting deeper than the limit", tooDeep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PresetRegistry registry;
        EXPECT_EQ(parsePresetText(registry, c.json), nullptr);
        // A null result is not enough. If the id stayed registered, a later readable object with
        // the same id would be answered with the rejected one.
        EXPECT_EQ(registry.indexed(), 0u);
    }
}

// Uses the reader for JSON that is already parsed, as for one element of a list. The field lookups
// only make sense on an object, so other kinds of value have to be turned away first, an empty
// array included.
TEST(PresetJson, AnElementThatIsNoObjectIsLeftOut) {
    PresetRegistry registry;
    for (const web::json::value& element : {web::json::value::null(), web::json::value::number(3),
                                            web::json::value::string("objectId"), web::json::value::array()}) {
        // The failing element is printed as JSON, because this loop has no trace to tell which one
        // it was.
        EXPECT_EQ(orvel::cloud::parsePreset(registry, element), nullptr) << element.serialize();
    }
    EXPECT_EQ(registry.indexed(), 0u);
}

// An id that is already registered wins over whatever the new object says. This keeps pointers to
// the record and marks set by the program, such as liked, intact when the service sends the same
// preset again.
TEST(PresetJson, TheSameObjectIdAgainIsTheFirstRecordUnchanged) {
    PresetRegistry registry;
    Preset* first = parsePresetText(
        registry,
        R"({"objectId":"same","name":"First","likes_count":3,"presetFile":{"name":"a.pre","url":"http://h/a.pre"}})");
    ASSERT_NE(first, nullptr);
    // Keeps the first file record alive for the comparison below. Without this reference a
    // replaced record could be freed and a new one placed at the same address, and the pointers
    // would look equal.
    const std::shared_ptr<File> firstFile = first->presetFile;
    first->liked = true;  // as a page reply marks it

    // A later page with newer values, and one that would not even be readable.
    Preset* again = parsePresetText(registry, R"({"objectId":"same","name":"Second","likes_count":9})");
    Preset* broken = parsePresetText(registry, R"({"objectId":"same","name":null})");

    EXPECT_EQ(again, first);
    // In an empty registry the null name would reject the object. Getting the first record back
    // shows that the id is looked up before a bad field can end the reading.
    EXPECT_EQ(broken, first);
    EXPECT_EQ(first->name, "First");
    EXPECT_EQ(first->likes_count, 3);
    EXPECT_EQ(first->presetFile, firstFile);
    EXPECT_TRUE(first->liked);
    EXPECT_EQ(registry.indexed(), 1u);
}

// Clearing empties the index but must not free the records, because callers hold plain pointers to
// them. The test goes on reading through such a pointer after the clear.
TEST(PresetJson, AfterClearingTheSameIdIsANewRecordAndTheOldOneLives) {
    PresetRegistry registry;
    Preset* before = parsePresetText(registry, R"({"objectId":"p1","name":"Before","likes_count":3})");
    ASSERT_NE(before, nullptr);

    registry.clear();
    EXPECT_EQ(registry.indexed(), 0u);
    EXPECT_EQ(registry.find("p1"), nullptr);

    Preset* after = parsePresetText(registry, R"({"objectId":"p1","name":"After","likes_count":4})");
    ASSERT_NE(after, nullptr);
    // The old record is still alive, so a different address really means a second record and not
    // reused memory.
    EXPECT_NE(after, before);
    EXPECT_EQ(after->name, "After");
    EXPECT_EQ(registry.find("p1"), after);
    // Rows of the old list may still show the old record.
    EXPECT_EQ(before->name, "Before");
    // The new object said 4; the old record keeps 3, so the two share no state.
    EXPECT_EQ(before->likes_count, 3);
}

TEST(PresetJson, PresetsOfOneCreatorShareOneCreatorRecord) {
    PresetRegistry registry;
    // Builds the JSON by joining texts without escaping, so it is good only for ids without quotes
    // or backslashes.
    const auto presetBy = [&registry](const char* id, const char* creator) {
        return parsePresetText(registry, std::string(R"({"objectId":")") + id +
                                             R"(","userInfoObject":{"__type":"Pointer","objectId":")" + creator +
                                             R"("}})");
    };
    const Preset* a = presetBy("a", "creator1");
    const Preset* b = presetBy("b", "creator1");
    const Preset* c = presetBy("c", "creator2");
    ASSERT_TRUE(a && b && c);
    ASSERT_NE(a->userInfoObject, nullptr);
    // The same address, not just equal ids: what is loaded later for the creator of one preset is
    // then seen through the other preset too.
    EXPECT_EQ(a->userInfoObject, b->userInfoObject);
    EXPECT_NE(a->userInfoObject, c->userInfoObject);
    EXPECT_EQ(a->userInfoObject->objectId, "creator1");
    EXPECT_EQ(c->userInfoObject->objectId, "creator2");

    // Creators outlive a log-out: the same creator is the same record after it.
    CreatorInfo* const creator1 = a->userInfoObject;
    registry.clear();
    // Read after the clear under an id not used before, so the preset is new and only its creator
    // can come from earlier.
    const Preset* d = presetBy("d", "creator1");
    ASSERT_NE(d, nullptr);
    // Presets from before the clear still point at this creator, so dropping creators in clear()
    // would leave them with a dangling pointer or split one creator into two records.
    EXPECT_EQ(d->userInfoObject, creator1);
}

// The service sends the creation time in UTC; only its day counts, taken as
// written and set to local midnight. Los Angeles is the zone where that
// matters for this instant: converted to local time, 05:06 UTC on 4 March is
// still 3 March there, and keeping the time of day would show 05:06.
TEST(PresetJson, CreatedAtIsTheLeadingDayAtLocalMidnight) {
    const ScopedTimeZone zone("America/Los_Angeles");
    struct Case {
        const char* createdAt;
        const char* local;
    };
    // The second row is one millisecond before the next UTC day and must not be rounded up to it.
    // 29 February is accepted for 2020 and refused for 2021, so a day that does not exist is not
    // moved to 1 March. A leading space is enough to make the date unreadable: the text is not
    // trimmed.
    const Case cases[] = {
        {"2021-03-04T05:06:07.890Z", "2021-03-04 00:00:00.000"},
        {"2021-03-04T23:59:59.999Z", "2021-03-04 00:00:00.000"},
        {"2021-03-04", "2021-03-04 00:00:00.000"},
        // The day the clocks go forward: midnight still exists in this zone.
        {"2021-03-14T12:00:00.000Z", "2021-03-14 00:00:00.000"},
        {"2020-02-29T00:00:00.000Z", "2020-02-29 00:00:00.000"},
        {"2021-02-29T00:00:00.000Z", "invalid"},
        {"yesterday", "invalid"},
        {" 2021-03-04", "invalid"},
        {"", "invalid"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.createdAt);
        PresetRegistry registry;
        // The date text goes into the JSON unescaped, which works because no row has a quote or a
        // backslash.
        const Preset* preset = parsePresetText(
            registry, R"({"objectId":"d)" + std::to_string(++n) + R"(","createdAt":")" + c.createdAt + R"("})");
        // An unreadable date does not cost the preset its place in the list. Only a createdAt that
        // is no text, such as a date object, rejects the whole object.
        ASSERT_NE(preset, nullptr);
        // A date that could not be read is still a date, only an invalid one.
        ASSERT_NE(preset->createdAt, nullptr);
        EXPECT_EQ(localText(*preset->createdAt), c.local);
    }
}

// The return value tells the two outcomes apart: 0 after a new picture was stored, -1 when the
// creator was not touched. Both name and url must be there as text, or neither is taken over.
TEST(PresetJson, CreatorPhotoIsReadOrLeftAsItWas) {
    struct Case {
        const char* what;
        const char* json;
        const char* name;  // null: -1 and the photo left as it was
        const char* url;
    };
    const Case cases[] = {
        {"a userInfoObject with its picture",
         R"({"objectId":"Inf0Sky001","bandName":"The Blue Skies","artist":true,)"
         R"("photo":{"__type":"File","name":"9f_img_profile_placeholder.png",)"
         R"("url":"http://127.0.0.1:1337/parse/files/app/9f_img_profile_placeholder.png"}})",
         "9f_img_profile_placeholder.png", "http://127.0.0.1:1337/parse/files/app/9f_img_profile_placeholder.png"},
        {"no photo", R"({"objectId":"Inf0Sky001","bandName":"The Blue Skies"})", nullptr, nullptr},
        {"a photo without url", R"({"photo":{"__type":"File","name":"a.png"}})", nullptr, nullptr},
        {"a photo without name", R"({"photo":{"__type":"File","url":"http://h/a.png"}})", nullptr, nullptr},
        {"a url that is no text", R"({"photo":{"name":"a.png","url":42}})", nullptr, nullptr},
        {"a null name", R"({"photo":{"name":null,"url":"http://h/a.png"}})", nullptr, nullptr},
        {"a null photo", R"({"photo":null})", nullptr, nullptr},
        {"a photo as text", R"({"photo":"http://h/a.png"})", nullptr, nullptr},
        {"a top level that is an array", R"([{"photo":{"name":"a.png","url":"http://h/a.png"}}])", nullptr, nullptr},
        {"no JSON at all", "<html>", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CreatorInfo creator;
        // The test holds this record together with the creator, so afterwards it can tell a
        // replaced record from one that was written over.
        const auto earlier = std::make_shared<File>(File{"old.png", "http://h/old.png", "/cache/old.png"});
        creator.photo = earlier;
        const int result = parseCreatorPhotoText(c.json, creator);
        if (c.name == nullptr) {
            EXPECT_EQ(result, -1);
            // The pointer shows that no new record was put in, and the url in the next check shows
            // that the old one was not partly rewritten before the reading failed.
            EXPECT_EQ(creator.photo, earlier);
            EXPECT_EQ(creator.photo->url, "http://h/old.png");
        } else {
            EXPECT_EQ(result, 0);
            ASSERT_NE(creator.photo, nullptr);
            // Anyone still holding the earlier record keeps a consistent name, url and path, since
            // a new picture comes as a new record.
            EXPECT_NE(creator.photo, earlier);
            EXPECT_EQ(creator.photo->name, c.name);
            EXPECT_EQ(creator.photo->url, c.url);
            // The earlier path "/cache/old.png" must not carry over, or the old picture's local
            // file would pass for the new one.
            EXPECT_EQ(creator.photo->localPath, "");
            EXPECT_EQ(earlier->url, "http://h/old.png") << "the old file record is replaced, not overwritten";
        }
    }
}

// Starts from a creator that has no picture: the failed read must not leave an empty file record
// behind, which would look like a picture to a null check.
TEST(PresetJson, ACreatorWithoutPhotoStaysWithoutOne) {
    CreatorInfo creator;
    EXPECT_EQ(orvel::cloud::parseCreatorPhoto(web::json::value::parse(R"({"objectId":"I1"})"), creator), -1);
    EXPECT_EQ(creator.photo, nullptr);
    // Reading the object does not move the load state, not even on failure, so keeping that state
    // up to date is left to the caller.
    EXPECT_EQ(creator.loadState.load(), CreatorInfo::notLoaded);
}

}  // namespace
