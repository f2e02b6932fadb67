#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Halvo {

/// The compact JSON text of one save record, kept with the record it was written for and
/// written again only when a record differs from that one: most saves change one or two
/// records, and writing the unchanged ones out again is most of a document's cost.
template <typename Record>
class RecordText {
public:
    /// The text of `record`, as nlohmann::json(record).dump() writes it.
    const std::string& of(const Record& record) {
        if (!written_ || !(*written_ == record)) {
            text_ = nlohmann::json(record).dump();
            written_ = record;
        }
        return text_;
    }

private:
    std::optional<Record> written_;
    std::string text_;
};

}  // namespace Halvo
