// The conversation between a control program and the module it has started:
//
//     control program                        module
//     initiate (module name, "OB_ENDE")  ->
//                                        <-  acknowledge
//     data ("ZO_GLOBAL", empty block)    ->
//                                            ... runs ...
//                                        <-  data ("ZO_ENDE", block with the next module's code)
#pragma once

#include "platform/launcher_link.h"

#include <optional>
#include <string>

namespace kadro {

/// Seven bytes: two words that stay 0, the code of the next module, and one more 0.
struct LauncherBlock {
    static constexpr std::size_t code_offset = 4;

    std::array<std::uint8_t, 7> bytes{};

    constexpr ModuleCode next_module() const {
        return static_cast<ModuleCode>(bytes[code_offset] | bytes[code_offset + 1] << 8);
    }
    constexpr void next_module_set(ModuleCode code) {
        bytes[code_offset] = static_cast<std::uint8_t>(code);
        bytes[code_offset + 1] = static_cast<std::uint8_t>(static_cast<int>(code) >> 8);
    }
};

struct HandOverMessage {
    enum class Kind : std::uint16_t { initiate = 992, acknowledge = 996, data = 997 };

    static constexpr std::string_view topic = "OB_ENDE";
    static constexpr std::string_view block_item = "ZO_GLOBAL";
    static constexpr std::string_view end_item = "ZO_ENDE";

    Kind kind = Kind::initiate;
    std::string module_name;
    std::string subject;  ///< The topic or, of a data message, the item.
    LauncherBlock block;
    bool module_ran_before = false;

    bool is(Kind expected_kind, std::string_view expected_subject) const {
        return kind == expected_kind && subject == expected_subject;
    }
};

/// One end of the private line between the two.
class HandOverChannel {
public:
    virtual ~HandOverChannel() = default;

    /// A message to a program that has gone is lost.
    virtual void send(const HandOverMessage& message) = 0;
    /// Blocks; nothing when the other program has gone.
    virtual std::optional<HandOverMessage> receive() = 0;
};

}  // namespace kadro
