/*
 * Turns pending notifications into a compact byte string and back, and keeps that string in one
 * file. Encode drives a Writer that appends each field in a fixed order, and Decode drives a
 * Reader that must take the fields in exactly the same order, since nothing in the bytes names
 * them. A bad read does not stop Decode at once: the Reader remembers the first failure and hands
 * out zeros and empty texts, and the result is thrown away as a whole at the end. Serialize and
 * Deserialize add the file access and the logging.
 */
#include "game/services/DefaultSerializer.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "platform/DataFiles.h"

namespace Notifications {
namespace {

// The smallest record: has id, five one-byte texts, has badge and the time.
constexpr size_t kMinRecordBytes = 1 + 5 + 1 + 8;
// A version-0 record has no data text.
constexpr size_t kMinVersion0RecordBytes = kMinRecordBytes - 1;

// Appends fields to a growing string. An empty text still costs one byte, its zero length, which
// is why the smallest record counts one byte per text.
class Writer {
public:
    void Byte(uint8_t value) { bytes.push_back(static_cast<char>(value)); }
    void Bool(bool value) { Byte(value ? 1 : 0); }
    // Lowest byte first: 0x01020304 with width 4 is written as 04 03 02 01. Reader::Int must be
    // given the same width.
    void Int(uint64_t value, int width) {
        for (int i = 0; i < width; ++i) Byte(static_cast<uint8_t>(value >> (8 * i)));
    }
    // The length goes out seven bits at a time, lowest first, with the top bit set on every byte
    // but the last. A text of 300 bytes gets AC 02: 300 leaves 0x2C in its low seven bits, plus
    // 0x80, and 300 >> 7 is 2.
    void Text(const std::string& text) {
        uint64_t length = text.size();
        while (length >= 0x80) {
            Byte(static_cast<uint8_t>(length | 0x80));
            length >>= 7;
        }
        Byte(static_cast<uint8_t>(length));
        bytes += text;
    }
    std::string bytes;
};

// Reads within the bytes it is given; the first read past their end, or a length that does not
// fit in what is left, fails it for good.
class Reader {
public:
    // Holds a reference, not a copy, so the string must outlive the reader.
    explicit Reader(const std::string& bytes) : bytes_(bytes) {}

    bool Ok() const { return ok_; }
    size_t Left() const { return bytes_.size() - at_; }
    const std::string& Error() const { return error_; }
    // Keeps the first reason only; the failures that follow from it, such as later reads finding
    // the reader stopped, do not overwrite it.
    void Fail(const std::string& error) {
        if (ok_) error_ = error;
        ok_ = false;
    }

    // After a failure it returns 0 without moving on, so callers can read a whole record and check
    // Ok() once afterwards.
    uint8_t Byte() {
        if (!ok_ || Left() < 1) {
            Fail("the file ends early");
            return 0;
        }
        return static_cast<uint8_t>(bytes_[at_++]);
    }
    bool Bool() { return Byte() != 0; }
    uint64_t Int(int width) {
        uint64_t value = 0;
        for (int i = 0; i < width; ++i) value |= static_cast<uint64_t>(Byte()) << (8 * i);
        return value;
    }
    std::string Text() {
        uint64_t length = 0;
        // At most five groups of seven bits: a 32-bit length.
        for (int shift = 0;; shift += 7) {
            // The fifth group is read at shift 28, so a sixth, at shift 35, is refused. This also
            // bounds the loop when every byte has its top bit set.
            if (shift > 28) {
                Fail("a text length is malformed");
                return {};
            }
            // A failed read gives 0, whose top bit is clear, so the loop ends here and the check
            // below it returns an empty text.
            const uint8_t group = Byte();
            length |= static_cast<uint64_t>(group & 0x7F) << shift;
            if ((group & 0x80) == 0) break;
        }
        if (!ok_) return {};
        // Compared in 64 bits, before the cast to size_t. Without this check substr would quietly
        // return a shorter text and at_ would move past the end, making Left() wrap round to a
        // huge number.
        if (length > Left()) {
            Fail("a text runs past the end of the file");
            return {};
        }
        std::string text = bytes_.substr(at_, static_cast<size_t>(length));
        at_ += static_cast<size_t>(length);
        return text;
    }

private:
    const std::string& bytes_;
    size_t at_ = 0;
    bool ok_ = true;
    std::string error_;
};

}  // namespace

// Each entry and its Notification must be non-null, as both are dereferenced unchecked. Any change
// to the order or width of the fields needs the same change in Decode, and the minimum record
// sizes must still match.
std::string DefaultSerializer::Encode(const std::vector<std::shared_ptr<PendingNotification>>& notifications) {
    Writer out;
    out.Byte(kVersion);
    out.Int(static_cast<uint32_t>(notifications.size()), 4);
    for (const auto& pending : notifications) {
        const IGameNotification& n = *pending->Notification;
        out.Bool(n.Id().has_value());
        // The cast keeps the bit pattern, so a negative id survives: -1 is written as FF FF FF FF
        // and Decode's cast back to int32_t gives -1 again.
        if (n.Id()) out.Int(static_cast<uint32_t>(*n.Id()), 4);
        out.Text(n.Title());
        out.Text(n.Body());
        out.Text(n.Subtitle());
        out.Text(n.Group());
        out.Text(n.Data());
        out.Bool(n.BadgeNumber().has_value());
        if (n.BadgeNumber()) out.Int(static_cast<uint32_t>(*n.BadgeNumber()), 4);
        // Without a delivery time: tick 0, long past when it is read.
        out.Int(static_cast<uint64_t>(n.DeliveryTime() ? n.DeliveryTime()->ToTicks() : 0), 8);
    }
    return out.bytes;
}

std::optional<std::vector<std::shared_ptr<IGameNotification>>> DefaultSerializer::Decode(const std::string& bytes,
                                                                                         IGameNotificationsPlatform& platform,
                                                                                         std::string& error) {
    Reader in(bytes);
    const uint8_t version = in.Byte();
    const auto count = static_cast<int32_t>(in.Int(4));
    // Version 0 differs only in lacking the data text, so its smallest record is 14 bytes instead
    // of 15.
    const size_t minRecord = version == 0 ? kMinVersion0RecordBytes : kMinRecordBytes;
    // Refuses an impossible count before any notification is created. With 40 bytes left and 15
    // per record at least, 40 / 15 allows 2 records, so a count of 3 fails here.
    if (in.Ok() && (count < 0 || static_cast<size_t>(count) > in.Left() / minRecord)) {
        in.Fail("the count " + std::to_string(count) + " does not fit in the file");
    }
    std::vector<std::shared_ptr<IGameNotification>> notifications;
    // Checking Ok() on each round stops the loop after the record in which a read failed. That
    // record may already be in the list, filled with zeros and empty texts, but the list is not
    // returned then.
    for (int32_t i = 0; i < count && in.Ok(); ++i) {
        std::shared_ptr<IGameNotification> n = platform.CreateNotification();
        if (in.Bool()) n->SetId(static_cast<int32_t>(in.Int(4)));
        n->SetTitle(in.Text());
        n->SetBody(in.Text());
        n->SetSubtitle(in.Text());
        n->SetGroup(in.Text());
        if (version != 0) n->SetData(in.Text());
        if (in.Bool()) n->SetBadgeNumber(static_cast<int32_t>(in.Int(4)));
        const auto ticks = static_cast<int64_t>(in.Int(8));
        // Keeps FromTicks to the years 1 to 9999; the upper bound is the last tick of 9999. A
        // failed read gives 0 and passes, leaving the failure to the check after the loop.
        if (ticks < 0 || ticks > engine::DateTime{9999, 12, 31, 23, 59, 59, 9'999'999}.ToTicks()) {
            in.Fail("a delivery time is out of range");
            break;
        }
        // Set for every record, so a notification that was written without a delivery time comes
        // back with one, at tick 0.
        n->SetDeliveryTime(engine::DateTime::FromTicks(ticks));
        notifications.push_back(std::move(n));
    }
    // All or nothing: one bad record discards the good ones before it as well.
    if (!in.Ok()) {
        error = in.Error();
        return std::nullopt;
    }
    return notifications;
}

void DefaultSerializer::Serialize(const std::vector<std::shared_ptr<PendingNotification>>& notifications) {
    std::string error;
    if (!platform::DataFiles::Replace(path_, Encode(notifications), platform::DataFiles::Durability::Lazy, &error)) engine::Log::Error("DefaultSerializer: " + error);
}

// A file that cannot be read gives none without a log entry; only bytes that fail to decode are
// logged. A file with a count of 0 gives an empty list, which is not the same as none.
std::optional<std::vector<std::shared_ptr<IGameNotification>>> DefaultSerializer::Deserialize(IGameNotificationsPlatform& platform) {
    const std::optional<std::string> bytes = platform::DataFiles::Read(path_);
    if (!bytes) return std::nullopt;
    std::string error;
    auto notifications = Decode(*bytes, platform, error);
    if (!notifications) engine::Log::Error("DefaultSerializer: " + path_ + " is damaged (" + error + "); ignored");
    return notifications;
}

}  // namespace Notifications
