/*
 * Checks the text, length, terminator and capacity of a TextStorage after building and editing it,
 * both inline and on the heap. Units makes texts with a known pattern, and ExpectHolds compares a
 * storage with a std::u16string that acts as the model. The fixed cases cover lengths around the
 * inline room, arguments that point into the storage itself, and copies, moves and swaps. The last
 * test applies random edits to a storage and its model in step and compares them after each one.
 */
#include "platform/text_storage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>

namespace {

// The text, its length and its terminator, whichever form holds it.
void ExpectHolds(const TextStorage& storage, const std::u16string& expected)
{
    // A wrong size ends the helper here, because the terminator check below indexes by the
    // expected length and could read outside the buffer.
    ASSERT_EQ(storage.size(), expected.size());
    EXPECT_EQ(storage.view(), expected);
    EXPECT_EQ(storage.data()[expected.size()], 0) << "no terminator after " << expected.size() << " units";
    EXPECT_GE(storage.capacity(), storage.size());
    EXPECT_EQ(storage.empty(), expected.empty());
}

// The units cycle through 26 values from first, so a lost or shifted unit shows: Units(28) ends in
// "zab".
std::u16string Units(size_t count, char16_t first = u'a')
{
    std::u16string text;
    for (size_t i = 0; i < count; ++i)
        text += static_cast<char16_t>(first + i % 26);
    return text;
}

} // namespace

// Every length around the inline room, built each way a text is built.
TEST(TextStorage, EveryLengthAroundTheInlineRoomKeepsItsUnitsAndTerminator)
{
    constexpr size_t kRoom = TextStorage::kInlineUnits;
    for (size_t length = 0; length <= 2 * kRoom + 3; ++length) {
        SCOPED_TRACE(length);
        const std::u16string text = Units(length);
        const TextStorage assigned(text.data(), text.size());
        ExpectHolds(assigned, text);
        // The boundary is exact: kRoom units still fit inline, so the terminator takes nothing
        // from that count, and one more unit goes to the heap.
        EXPECT_EQ(assigned.IsInline(), length <= kRoom);

        TextStorage pushed;
        for (char16_t ch : text)
            pushed.push_back(ch);
        ExpectHolds(pushed, text);

        TextStorage sized;
        sized.resize(length);
        ExpectHolds(sized, std::u16string(length, u'\0'));

        TextStorage overwritten;
        // The copy writes just the units, so the terminator must already be in place when
        // resize_for_overwrite returns.
        std::copy(text.begin(), text.end(), overwritten.resize_for_overwrite(length));
        ExpectHolds(overwritten, text);
    }
}

TEST(TextStorage, TextsTakenFromThemselvesSurviveTheMoveToTheHeap)
{
    TextStorage doubled(u"abcdefghij", 10);
    // The source is the storage's own buffer, so growing must not give up the old buffer before
    // these units are copied out of it.
    doubled.append(doubled.data(), doubled.size());
    ExpectHolds(doubled, u"abcdefghijabcdefghij");
    doubled.append(doubled.data() + 5, 15); // grows again, from its old block
    ExpectHolds(doubled, u"abcdefghijabcdefghijfghijabcdefghij");

    TextStorage tail(u"0123456789abcdefghijklmnopqrstuvwxyz", 36);
    // Offset 30 is ten digits plus twenty letters, which is the "u".
    tail.assign(tail.data() + 30, 6);
    ExpectHolds(tail, u"uvwxyz");
    tail.assign(tail.data() + 1, 5); // overlapping, to the front
    ExpectHolds(tail, u"vwxyz");

    // The same overlapping shift to the front, this time in a text of ten units.
    TextStorage inlineTail(u"0123456789", 10);
    inlineTail.assign(inlineTail.data() + 2, 8);
    ExpectHolds(inlineTail, u"23456789");
}

TEST(TextStorage, CopiesMovesAndSwapsCarryBothForms)
{
    const std::u16string shortText = Units(3);
    const std::u16string longText = Units(40, u'A');
    TextStorage small(shortText.data(), shortText.size());
    TextStorage large(longText.data(), longText.size());

    TextStorage copies[] = {small, large};
    ExpectHolds(copies[0], shortText);
    ExpectHolds(copies[1], longText);
    EXPECT_NE(copies[1].data(), large.data()) << "a copy shares the heap block";

    copies[0] = large; // short takes long
    copies[1] = small; // long takes short, keeps its block
    ExpectHolds(copies[0], longText);
    ExpectHolds(copies[1], shortText);
    // Three units would fit inline, yet the block stays: after an assignment IsInline tells where
    // the text lives, not how long it is.
    EXPECT_FALSE(copies[1].IsInline());

    // Both sides own a heap block here, one holding 40 units and the other 3.
    copies[0].swap(copies[1]);
    ExpectHolds(copies[0], shortText);
    ExpectHolds(copies[1], longText);

    // Taken before the move, since large no longer points at this block afterwards.
    const WCHAR* block = large.data();
    TextStorage moved(std::move(large));
    ExpectHolds(moved, longText);
    EXPECT_EQ(moved.data(), block) << "a move copied the heap block instead of taking it";
    // A moved-from storage is a valid empty text, terminator included, and not just something fit
    // to be destroyed.
    ExpectHolds(large, u"");
    EXPECT_TRUE(large.IsInline());

    moved = std::move(small);
    ExpectHolds(moved, shortText);
    TextStorage& same = moved;
    // A self-move through a second name: the assignment must not drop its own text before taking
    // the source's.
    moved = std::move(same);
    ExpectHolds(moved, shortText);

    moved.append(longText.data(), longText.size());
    moved.release();
    ExpectHolds(moved, u"");
    EXPECT_TRUE(moved.IsInline());
}

// Random edits against std::u16string, through every operation, with
// lengths that cross the inline room back and forth.
TEST(TextStorage, RandomEditsMatchTheStandardString)
{
    // The fixed seed repeats the same edits on each run, so the round and step in a failure
    // message lead back to the same state.
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        TextStorage storage;
        std::u16string expected;
        for (int step = 0; step < 40; ++step) {
            // Lengths run from 0 to 23, so empty assigns, appends and erases come up too.
            const size_t length = random() % 24;
            const std::u16string text = Units(length, static_cast<char16_t>(u'a' + random() % 26));
            switch (random() % 9) {
            case 0:
                storage.assign(text.data(), text.size());
                expected = text;
                break;
            case 1:
                storage.append(text.data(), text.size());
                expected += text;
                break;
            case 2:
                storage.append(length, u'#');
                expected.append(length, u'#');
                break;
            case 3:
                storage.push_back(u'!');
                expected.push_back(u'!');
                break;
            case 4:
                storage.resize(length);
                expected.resize(length);
                break;
            case 5:
                // The length may exceed what is stored; erase_front must then leave an empty text,
                // as the model's erase does.
                storage.erase_front(length);
                expected.erase(0, std::min(length, expected.size()));
                break;
            case 6:
                storage.clear();
                expected.clear();
                break;
            case 7: {
                // An empty text has no index to draw, and random() % 0 would be undefined.
                // Otherwise the tail is appended to itself: "abcd" from 2 becomes "abcdcd".
                const size_t from = expected.empty() ? 0 : random() % expected.size();
                storage.append(storage.data() + from, expected.size() - from);
                expected += expected.substr(from);
                break;
            }
            default:
                // Reserving up to 69 units must leave the text alone, so the model has no matching
                // step.
                storage.reserve(length * 3);
                break;
            }
            // An ASSERT inside ExpectHolds leaves just that helper; this wrapper makes the whole
            // test stop at the first mismatch.
            ASSERT_NO_FATAL_FAILURE(ExpectHolds(storage, expected)) << "round " << round << " step " << step;
        }
    }
}
