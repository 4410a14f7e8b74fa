// Value transforms on bindings: a percentage spin whose field holds 0-254,
// and choices whose rows pick codes from a table, both ways (the user's
// change stored and sent, the stored value shown), through a small kit
// editor on a model-262 block talking to an emulated pedal; and the table
// check of both transforms.

#include "KitTestBed.h"
#include "device/models/TY262_USB.h"
#include "documents/PresetKeyCodec.h"
#include "documents/PresetKeyTables.h"
#include "editors/kit/ControlBinding.h"
#include "editors/kit/wxtyKitEditor.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatorCatalog.h"
#include "sim/Family26xEmulator.h"
#include "widgets/wxtyCustomChoice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/spinctrl.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using orvel::BoundControl;
using orvel::ControlBinding;
using orvel::ValueTransform;
using orvel::sim::Family26xEmulator;
using orvel::test::blockOf;
using Bytes = std::vector<std::uint8_t>;

// The targets an external control may take: 41 rows over codes with gaps.
constexpr auto kTargets = [] {
    // Built at compile time, so a row written past the 41st fails to compile. The runs fill 19 +
    // 19 + 3 rows; a shorter run would leave zero codes at the end.
    std::array<std::uint8_t, 41> codes{};
    std::size_t row = 0;
    for (int code = 2; code <= 20; ++code) {
        codes[row++] = static_cast<std::uint8_t>(code);
    }
    // Codes 21 to 25 are left out: row 18 holds 20 and row 19 holds 26. From here on a row is no
    // longer its code less 2.
    for (int code = 26; code <= 44; ++code) {
        codes[row++] = static_cast<std::uint8_t>(code);
    }
    // Three single codes end the table as rows 38, 39 and 40.
    codes[row++] = 49;
    codes[row++] = 54;
    codes[row++] = 55;
    return codes;
}();

// Where the test editor's fields lie in the model-262 block.
constexpr std::size_t kAssign0Byte = 49;  // bits 0-5 the target, 6-7 the source
// A whole byte, compared without a mask in the tests below.
constexpr std::size_t kMin0Byte = 50;
// Shares its byte with a source in bits 6-7, as kAssign0Byte does.
constexpr std::size_t kAssign1Byte = 52;

// Parameter ids of the test's own choosing: the emulated pedal takes any.
constexpr int kAssign0Param = 129;
constexpr int kMin0Param = 130;
constexpr int kAssign1Param = 133;

// Puts the same code table on a toolkit wxChoice and on the program's own choice, so each table
// case runs through both kinds of control, and a percentage on a toolkit spin.
class TransformEditor : public wxtyKitEditor {
public:
    enum : wxWindowID { kTargetList = 26301, kMinimumSpin, kTargetChoice };

    // The two choices differ in key, parameter id and control kind only. Tests also take single
    // rows from here by index: row 0 is the list, 1 the spin, 2 the custom choice.
    static constexpr std::array<ControlBinding, 3> kBindings{{
        {.controlId = kTargetList,
         .control = BoundControl::listChoice,
         .key = "external_control_0_assign",
         .paramId = kAssign0Param,
         .transform = ValueTransform::codeTable,
         .codes = kTargets},
        {.controlId = kMinimumSpin,
         .control = BoundControl::spin,
         .key = "external_control_0_min",
         .paramId = kMin0Param,
         .transform = ValueTransform::percentOf254},
        {.controlId = kTargetChoice,
         .control = BoundControl::choice,
         .key = "external_control_1_assign",
         .paramId = kAssign1Param,
         .transform = ValueTransform::codeTable,
         .codes = kTargets},
    }};

    explicit TransformEditor(wxWindow* parent) {
        Create(parent, wxID_ANY, wxDefaultPosition, wxSize(400, 120), wxBORDER_NONE);
        wxArrayString rows;
        // Rows are added in table order, so a row's index is also its index in kTargets: "Target
        // 26" is row 19.
        for (std::uint8_t code : kTargets) {
            rows.Add(wxString::Format("Target %d", code));
        }
        targetList = new wxChoice(this, kTargetList, wxPoint(0, 0), wxDefaultSize, rows);
        // The spin works in percent, 0 to 100 in steps of 1; the field's 0-254 scale appears only
        // in the binding.
        minimum =
            new wxSpinCtrlDouble(this, kMinimumSpin, "", wxPoint(0, 40), wxDefaultSize, wxSP_ARROW_KEYS, 0, 100, 0, 1);
        minimum->SetDigits(0);
        targetChoice = new wxtyCustomChoice(this, kTargetChoice, "Target", wxPoint(0, 80), wxSize(150, 26), 0, 4, 0);
        targetChoice->Set(rows);
        InitKit(262, kBindings, HubForm::portThenSlot);
    }
    // Closes the kit while the derived part and its control pointers still exist.
    ~TransformEditor() override { CloseKit(); }

    using wxtyKitEditor::EditBlock;

    wxChoice* targetList = nullptr;
    wxSpinCtrlDouble* minimum = nullptr;
    wxtyCustomChoice* targetChoice = nullptr;
};

using Pedal262 = orvel::sim::EmulatedDevice<TY262_USB, Family26xEmulator>;

// Owns the emulated pedal that the editor in the frame talks to. The editor holds a plain pointer
// to the pedal's device, so the pedal has to outlive it.
class KitValueTransform : public orvel::test::EditorFrameFixture<TransformEditor> {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests can use the link and the
    // block offsets without checking them again.
    void SetUp() override {
        pedal =
            std::make_unique<Pedal262>(std::dynamic_pointer_cast<Family26xEmulator>(orvel::sim::createEmulator("262")));
        pedal->device().queryDeviceInfo();
        open(&pedal->device());
        ASSERT_NE(editor->GetLink(), nullptr);
        // The offsets above, up to 52, index straight into the block and rely on this size.
        ASSERT_EQ(editor->GetBlock().size(), 61u);
    }
    void TearDown() override {
        // The base destroys the frame and runs idle processing, where the toolkit carries out the
        // deferred deletion of a top-level window. Only then may the pedal go, as the editor's
        // destructor can still reach its device.
        EditorFrameFixture::TearDown();
        frame = nullptr;
        pedal.reset();
    }

    // The value the pedal last took for the parameter; -1 when none came.
    std::int32_t sentValue(int paramId) {
        // Sends do not finish within the control's event, so the emulator is read only after they
        // have been waited for.
        editor->WaitForSends();
        // Kept in a local so that find and end work on the same map.
        const auto parameters = pedal->emulator().parameters();
        const auto found = parameters.find(paramId);
        // The values sent here lie between 0 and 254, so -1 cannot be mistaken for one; a stored
        // and sent 0 stays distinct from nothing sent.
        return found == parameters.end() ? -1 : found->second;
    }

    // Stores bytes into the block and shows them, as a read from the pedal does.
    void showStored(std::size_t at, std::uint8_t byte) {
        // Replaces the whole byte, so for a field that shares its byte the caller passes the
        // neighbouring bits too. No control event is raised on this way in.
        editor->EditBlock()[at] = byte;
        editor->RefreshControls();
    }

    std::unique_ptr<Pedal262> pedal;
};

// The share is percent * 254 / 100 with the fraction cut off, and the block and the pedal must get
// the same number.
TEST_F(KitValueTransform, APercentageIsStoredAndSentAsItsShareOf254) {
    struct Case {
        double percent;
        std::uint8_t stored;
    };
    // 1 gives 2.54, stored as 2; 33 gives 83.82, stored as 83; 99 gives 251.46, stored as 251.
    // Rounding to nearest would give 3 and 84 for the first two. The ends 0 and 100 reach exactly
    // 0 and 254.
    const Case cases[] = {{0, 0}, {1, 2}, {33, 83}, {50, 127}, {99, 251}, {100, 254}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        orvel::test::spinTo(*editor->minimum, c.percent);
        EXPECT_EQ(blockOf(*editor)[kMin0Byte], c.stored);
        EXPECT_EQ(sentValue(kMin0Param), c.stored);
    }
}

// The way back rounds up where the way in cuts. A step of one percent is 2.54 units, so some bytes
// belong to no whole percentage; those show the next percentage up.
TEST_F(KitValueTransform, AStoredByteShowsAsTheSmallestPercentageThatStoresIt) {
    struct Case {
        std::uint8_t stored;
        double shown;
    };
    // 1 * 100 / 254 is 0.39 and shows 1, though 1 percent would store 2. 127 is exactly 50, 128 is
    // 50.39 and shows 51, and 253 shares 100 with 254.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {127, 50}, {128, 51}, {253, 100}, {254, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stored));
        showStored(kMin0Byte, c.stored);
        EXPECT_EQ(editor->minimum->GetValue(), c.shown);
        // Byte 253 shows 100, which would store 254, so a refresh that wrote its shown value back
        // would change the block.
        EXPECT_EQ(blockOf(*editor)[kMin0Byte], c.stored) << "a refresh wrote the block";
    }
    // Every whole percentage comes back as it was set.
    for (int percent = 0; percent <= 100; ++percent) {
        // Cutting loses less than one unit, under 0.4 percent, and rounding up makes that good: 33
        // stores 83, 83 * 100 / 254 is 32.68, and that shows 33.
        orvel::test::spinTo(*editor->minimum, percent);
        // Moves the control away without an event, so the block keeps its value and only the
        // refresh can bring the percentage back. The other value has to differ, hence 100 when the
        // percentage itself is 0.
        editor->minimum->SetValue(percent == 0 ? 100 : 0);
        editor->RefreshControls();
        ASSERT_EQ(editor->minimum->GetValue(), percent);
    }
}

// The row is looked up in the table and only its code goes into bits 0-5 of the byte, while the
// pedal gets the bare code without the source bits above it.
TEST_F(KitValueTransform, AChoiceRowPicksItsCodeIntoTheFieldsBitsAndSendsIt) {
    struct Case {
        int row;
        std::uint8_t code;
    };
    // The first and last row of each run, where an index taken as a code or a gap missed by one
    // would show, and the three single codes.
    const Case cases[] = {{0, 2}, {18, 20}, {19, 26}, {37, 44}, {38, 49}, {39, 54}, {40, 55}};
    // The source bits above the target must survive every store.
    editor->EditBlock()[kAssign0Byte] = 0xC0;
    // Another pattern than the first byte has, so a store that set or cleared both source bits
    // would fail on one of the two.
    editor->EditBlock()[kAssign1Byte] = 0x40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        orvel::test::choose(*editor->targetList, c.row);
        // Row 19 is code 26, 0x1A: the byte becomes 0xDA and the pedal gets 26, not 218.
        EXPECT_EQ(blockOf(*editor)[kAssign0Byte], 0xC0 | c.code);
        EXPECT_EQ(sentValue(kAssign0Param), c.code);

        orvel::test::choose(*editor->targetChoice, c.row);
        EXPECT_EQ(blockOf(*editor)[kAssign1Byte], 0x40 | c.code);
        EXPECT_EQ(sentValue(kAssign1Param), c.code);
    }
}

TEST_F(KitValueTransform, AStoredCodeSelectsItsFirstRowAndACodeOutsideTheTableNone) {
    struct Case {
        std::uint8_t code;
        int row;  // -1: no selection
    };
    // The second line holds codes without a row: below the table, both ends of the gap 21 to 25,
    // one between 49 and 54, and 63, the largest that six bits hold. Source bits are set in both
    // bytes, so a read without the mask would find no code at all.
    const Case cases[] = {{2, 0},  {20, 18}, {26, 19}, {44, 37}, {49, 38}, {55, 40},
                          {0, -1}, {1, -1},  {21, -1}, {25, -1}, {50, -1}, {63, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        // A row selected before, so a refresh that leaves it shows.
        editor->targetList->SetSelection(5);
        editor->targetChoice->SetSelection(5);
        // Written before showStored, whose one refresh then shows both fields.
        editor->EditBlock()[kAssign1Byte] = static_cast<std::uint8_t>(0x80 | c.code);
        showStored(kAssign0Byte, static_cast<std::uint8_t>(0xC0 | c.code));
        // Row 5 stands in no case, so a selection left over from before cannot pass.
        EXPECT_EQ(editor->targetList->GetSelection(), c.row);
        EXPECT_EQ(editor->targetChoice->GetSelection(), c.row);
        EXPECT_EQ(blockOf(*editor)[kAssign0Byte], 0xC0 | c.code) << "a refresh wrote the block";
    }
    // A table holding a code twice shows its first row.
    static constexpr std::uint8_t kTwice[] = {7, 9, 7};
    // A copy of a real row with another table; the lookup needs only the row and the field's
    // value, no editor. Code 7 stands in rows 0 and 2.
    ControlBinding binding = TransformEditor::kBindings[0];
    binding.codes = kTwice;
    EXPECT_EQ(orvel::controlValueOf(binding, 7), 0);
}

// A choice with no row selected, or a row the table lacks, has no code:
// the block, the edit generation, the pedal and the edited mark stay.
TEST_F(KitValueTransform, NoSelectionOrARowBeyondTheTableStoresAndSendsNothing) {
    // Valid choices first, so the block holds real codes (row 4 is code 6) and the controls have a
    // selection to lose.
    orvel::test::choose(*editor->targetList, 4);
    orvel::test::choose(*editor->targetChoice, 4);
    editor->WaitForSends();
    // Clears the mark those choices may have set, after their sends are done, so that a mark found
    // at the end comes from the calls below.
    editor->SetPresetEdited(false);
    const Bytes before = blockOf(*editor);
    const std::uint64_t generation = editor->GetEditGeneration();
    const std::size_t reports = pedal->sent().size();

    // A selection of -1 still raises the control's event, so this goes the whole way from control
    // to kit; the calls below hand the value to the kit directly.
    orvel::test::choose(*editor->targetList, wxNOT_FOUND);
    orvel::test::choose(*editor->targetChoice, wxNOT_FOUND);
    EXPECT_FALSE(editor->ApplyControlValue(TransformEditor::kTargetList, -1));
    // 41, the first index past the last row, 40.
    EXPECT_FALSE(editor->ApplyControlValue(TransformEditor::kTargetList, static_cast<std::int64_t>(kTargets.size())));
    EXPECT_FALSE(editor->ApplyControlValue(TransformEditor::kTargetChoice, 1000));
    // A report wrongly queued would otherwise arrive after the count below was compared.
    editor->WaitForSends();

    EXPECT_EQ(blockOf(*editor), before);
    EXPECT_EQ(editor->GetEditGeneration(), generation);
    EXPECT_EQ(pedal->sent().size(), reports);
    EXPECT_FALSE(editor->IsPresetEdited());
}

// Runs the table check first on rows that must give no problem, then on rows with one fault each,
// matching part of the message.
TEST(KitValueTransformCheck, EachFaultOfATransformIsNamed) {
    static constexpr std::uint8_t kTooWide[] = {2, 64};  // 64 needs a seventh bit
    static constexpr std::uint8_t kWholeByte[] = {0, 255};
    static constexpr std::uint8_t kSigned[] = {127, 128};  // 128 reads back as -128
    // Includes whole-byte uses that must pass: codes 0 and 255 in a full-byte field, and a
    // percentage on a knob.
    const ControlBinding sound[] = {
        TransformEditor::kBindings[0],
        TransformEditor::kBindings[1],
        TransformEditor::kBindings[2],
        {.controlId = 9,
         .control = BoundControl::knob,
         .key = "mix_a",
         .paramId = 3,
         .transform = ValueTransform::percentOf254},
        {.controlId = 10,
         .control = BoundControl::listChoice,
         .key = "external_control_0_max",
         .paramId = -1,
         .transform = ValueTransform::codeTable,
         .codes = kWholeByte},
    };
    // The parameter ids that the sound rows send to; the row with -1 sends nothing and needs no
    // entry.
    const int ids[] = {3, kAssign0Param, kMin0Param, kAssign1Param};
    EXPECT_THAT(orvel::checkBindings(sound, orvel::kOskaranPresetKeys, ids, nullptr), ::testing::IsEmpty());

    struct Case {
        const char* what;
        ControlBinding row;
        const char* problem;
    };
    // Row numbers in the messages count from 0, so 64 in {2, 64} is row 1. It exceeds the six bits
    // of the assign field, and in the third case the four bits the row itself claims, though that
    // key is a full byte. The last case fails because six bits end at 63.
    const Case cases[] = {
        {"a code table without codes",
         {.controlId = 1,
          .control = BoundControl::listChoice,
          .key = "external_control_0_assign",
          .paramId = -1,
          .transform = ValueTransform::codeTable},
         "without codes"},
        {"a code beyond the field's bits",
         {.controlId = 1,
          .control = BoundControl::listChoice,
          .key = "external_control_0_assign",
          .paramId = -1,
          .transform = ValueTransform::codeTable,
          .codes = kTooWide},
         "code 64 of row 1"},
        {"a code beyond the row's own bits",
         {.controlId = 1,
          .control = BoundControl::choice,
          .key = "external_control_0_max",
          .paramId = -1,
          .bitShift = 2,
          .bitWidth = 4,
          .transform = ValueTransform::codeTable,
          .codes = kTooWide},
         "code 64 of row 1"},
        {"a code table on a knob",
         {.controlId = 1,
          .control = BoundControl::knob,
          .key = "external_control_0_max",
          .paramId = -1,
          .transform = ValueTransform::codeTable,
          .codes = kWholeByte},
         "not a choice"},
        {"a code table with an offset",
         {.controlId = 1,
          .control = BoundControl::listChoice,
          .key = "external_control_0_max",
          .paramId = -1,
          .valueOffset = 1,
          .transform = ValueTransform::codeTable,
          .codes = kWholeByte},
         "offset"},
        {"a percentage on a choice",
         {.controlId = 1,
          .control = BoundControl::listChoice,
          .key = "external_control_0_min",
          .paramId = -1,
          .transform = ValueTransform::percentOf254},
         "without a value"},
        {"a percentage in a field narrower than 254",
         {.controlId = 1,
          .control = BoundControl::spin,
          .key = "external_control_0_assign",
          .paramId = -1,
          .transform = ValueTransform::percentOf254},
         "cannot hold 254"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ControlBinding rows[] = {c.row};
        // The rows have parameter id -1, so an empty id list adds no problem of its own.
        const auto problems = orvel::checkBindings(rows, orvel::kOskaranPresetKeys, {}, nullptr);
        // Exactly one, so a row must stay right in everything but its named fault; the ASSERT also
        // guards the index below.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_THAT(problems[0], ::testing::HasSubstr(c.problem));
    }

    // A signed field reads a byte above 127 back as negative: its code would
    // never be shown again.
    static constexpr orvel::PresetKey kSignedKeys[] = {orvel::signedByteKey("trim", 0)};
    const orvel::PresetKeyTable signedTable{"signed", 1, kSignedKeys};
    // 127 in row 0 is the largest a signed byte holds and passes; only 128 in row 1 is named.
    const ControlBinding signedRow[] = {{.controlId = 1,
                                         .control = BoundControl::choice,
                                         .key = "trim",
                                         .paramId = -1,
                                         .transform = ValueTransform::codeTable,
                                         .codes = kSigned}};
    const auto problems = orvel::checkBindings(signedRow, signedTable, {}, nullptr);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_THAT(problems[0], ::testing::HasSubstr("code 128 of row 1"));
}

// A real control value: a percentage keeps its decimals into the scale, any
// other row cuts the value toward zero before its transform.
TEST(KitValueTransformReal, APercentageKeepsItsDecimals) {
    ControlBinding percent;
    percent.control = BoundControl::spin;
    percent.transform = ValueTransform::percentOf254;
    ControlBinding plain;
    plain.control = BoundControl::spin;
    plain.valueOffset = -100;
    struct Case {
        const ControlBinding* row;
        double shown;
        std::int64_t field;
    };
    // 33.3 gives 84.58 and so 84; cut to 33 first it would give 83, as the next case does. The
    // plain row cuts 12.9 to 12 and then takes off its offset of -100, giving 112.
    const Case cases[] = {
        {&percent, 33.3, 84}, {&percent, 33, 83}, {&percent, 100, 254},
        {&percent, 50, 127},  {&percent, 0.3, 0}, {&plain, 12.9, 112},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(orvel::fieldValueOfReal(*c.row, c.shown), c.field);
    }
}

// A scaled row cuts its product toward zero, but a product a rounding error
// short of a whole step is that step: 13/48 moved by 0.25 is 25, not the 24
// that cutting 24.999999999999996 gives.
TEST(KitValueTransformReal, AScaledProductShortOfAStepByARoundingErrorIsThatStep) {
    ControlBinding samples;
    samples.control = BoundControl::customSpin;
    samples.transform = ValueTransform::scaled;
    samples.scale = 48;
    // Has an offset and leaves the scale at its default, which the expected values below show to
    // act as 1.
    ControlBinding below;
    below.control = BoundControl::customSpin;
    below.transform = ValueTransform::scaled;
    below.valueOffset = -36;
    struct Case {
        const char* what;
        const ControlBinding* row;
        double shown;
        std::int64_t field;
    };
    // 1.3 * 48 is 62.4 and gives 62. 25.99 is a hundredth short of 26, far more than a rounding
    // error, so it stays 25. With the offset, -36.5 becomes -0.5 and is cut to 0, where rounding
    // down would give -1; -20.5 becomes 15.5 and then 15, so the offset comes off before the cut.
    const Case cases[] = {
        {"13/48 + 0.25", &samples, 13.0 / 48 + 0.25, 25},    {"16/48 + 0.25", &samples, 16.0 / 48 + 0.25, 28},
        {"26/48 - 0.25", &samples, 26.0 / 48 - 0.25, 14},    {"a whole step", &samples, 0.25, 12},
        {"between steps, cut", &samples, 1.3, 62},           {"just short of a step, cut", &samples, 25.99 / 48, 25},
        {"below the offset, toward zero", &below, -36.5, 0}, {"an offset row between steps", &below, -20.5, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(orvel::fieldValueOfReal(*c.row, c.shown), c.field);
    }
}

}  // namespace
