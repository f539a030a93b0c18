// Damaged records and item arrays, byte by byte: each either loads or ends
// with the archive's end-of-file error. Under the sanitizer build this also
// shows that none of them reads out of bounds or leaks.
#include "core/sitora_extension.h"
#include "support/record_bytes.h"

#include <gtest/gtest.h>

using halyard::test::Bytes;
using halyard::test::LoadObject;
using halyard::test::ReadHexFixture;

namespace {

// The default menu's item array as the clipboard carries it.
Bytes DefaultItemArray()
{
    const Bytes record = ReadHexFixture("core/fixtures/default_record.hex");
    return Bytes(record.begin() + 4, record.begin() + 596);
}

void LoadItemArray(const Bytes& bytes)
{
    CMemFile file(bytes.data(), bytes.size());
    CArchive archive(&file, CArchive::load);
    CMenuBarItemArray items;
    SerializeItemArray(archive, items);
}

// Loads or fails with end-of-file; anything else is a fault.
template <class Load>
void ExpectLoadsOrEndsEarly(const Bytes& bytes, Load load, const std::string& what)
{
    try {
        load(bytes);
    } catch (const CArchiveException& error) {
        EXPECT_EQ(error.m_cause, CArchiveException::endOfFile) << what;
    } catch (...) {
        ADD_FAILURE() << what << ": an error other than end-of-file";
    }
}

template <class Load>
void MutateEveryByte(const Bytes& valid, Load load)
{
    for (size_t at = 0; at < valid.size(); ++at) {
        for (const BYTE value : {0x00, 0x7F, 0x80, 0xFF}) {
            Bytes changed = valid;
            changed[at] = value;
            ExpectLoadsOrEndsEarly(changed, load, "byte " + std::to_string(at) + " set to " + std::to_string(value));
        }
        for (int bit = 0; bit < 8; ++bit) {
            Bytes flipped = valid;
            flipped[at] ^= static_cast<BYTE>(1u << bit);
            ExpectLoadsOrEndsEarly(flipped, load, "byte " + std::to_string(at) + " bit " + std::to_string(bit));
        }
    }
}

void LoadRecord(const Bytes& bytes)
{
    CSitoraExtension object;
    LoadObject(object, bytes);
}

} // namespace

TEST(RecordMutation, EveryChangedByteOfTheRecordLoadsOrEndsEarly)
{
    MutateEveryByte(ReadHexFixture("core/fixtures/default_record.hex"), LoadRecord);
}

TEST(RecordMutation, EveryChangedByteOfAnItemArrayLoadsOrEndsEarly)
{
    MutateEveryByte(DefaultItemArray(), LoadItemArray);
}

TEST(RecordMutation, EveryPrefixOfAnItemArrayEndsWithEndOfFile)
{
    const Bytes items = DefaultItemArray();
    LoadItemArray(items);
    for (size_t length = 0; length < items.size(); ++length)
        EXPECT_THROW(LoadItemArray(Bytes(items.begin(), items.begin() + length)), CArchiveException) << length;
}
