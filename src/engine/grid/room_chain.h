// A room followed by its alternative, that one's alternative, and so on.
#pragma once

#include "engine/model/model.h"

namespace kadro::engine {

inline constexpr int max_chain_rooms = 40;

/// For a range-for: `for (RoomRecord& room : RoomChain(model, slot.room))`. The walk ends at a room
/// without an alternative, when it comes back to the first room, or after `limit` rooms.
class RoomChain {
public:
    struct End {};

    RoomChain(Model& model, RoomId first, int limit = max_chain_rooms)
        : model_(&model), first_(first), current_(first), left_(limit) {}

    RoomChain begin() const { return *this; }
    End end() const { return {}; }

    RoomRecord& operator*() const { return (*model_)[current_]; }
    bool operator==(End) const { return !current_ || left_ == 0; }
    RoomChain& operator++() {
        const RoomId next = (**this).room;
        current_ = next == first_ ? RoomId{} : next;
        --left_;
        return *this;
    }

private:
    Model* model_;
    RoomId first_;
    RoomId current_;
    int left_;
};

inline bool chain_reaches(Model& model, RoomId first, RoomId wanted) {
    for (const RoomRecord& room : RoomChain(model, first))
        if (room.id == wanted)
            return true;
    return false;
}

}  // namespace kadro::engine
