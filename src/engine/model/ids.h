// Typed ids of the objects of the timetable model, and the tables they index.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "data_format/entity.h"

namespace kadro::engine {

/// Names one object of a table. Ids are handed out from 1 in file order; 0 is "none".
template <class Tag>
struct Id {
    std::uint16_t value = 0;

    constexpr explicit operator bool() const { return value != 0; }
    /// Position in the table, from 0.
    constexpr std::size_t index() const { return value - 1U; }
    static constexpr Id at(std::size_t index) { return Id{static_cast<std::uint16_t>(index + 1)}; }

    friend constexpr bool operator==(Id, Id) = default;
    friend constexpr auto operator<=>(Id, Id) = default;
};

using LessonId = Id<struct LessonTag>;
using ClassId = Id<struct ClassTag>;
using TeacherId = Id<struct TeacherTag>;
using RoomId = Id<struct RoomTag>;
using SubjectId = Id<struct SubjectTag>;
using GroupId = Id<struct GroupTag>;
using DepartmentId = Id<struct DepartmentTag>;
using DescriptorId = Id<struct DescriptorTag>;
using ClassSubjectItemId = Id<struct ClassSubjectItemTag>;

/// Position of a period in the week, from 0.
using PeriodIndex = int;
inline constexpr PeriodIndex no_period = -1;

/// Position of a record in the data file, from 0.
using RecordIndex = int;
inline constexpr RecordIndex no_record = -1;

/// Names an object of any kind. Every typed id converts to it.
struct ElementRef {
    ElementKind kind = {};
    std::uint16_t value = 0;

    constexpr ElementRef() = default;
    constexpr ElementRef(ElementKind its_kind, std::uint16_t id) : kind(its_kind), value(id) {}
    constexpr ElementRef(LessonId id) : ElementRef(ElementKind::lesson, id.value) {}
    constexpr ElementRef(ClassId id) : ElementRef(ElementKind::school_class, id.value) {}
    constexpr ElementRef(TeacherId id) : ElementRef(ElementKind::teacher, id.value) {}
    constexpr ElementRef(RoomId id) : ElementRef(ElementKind::room, id.value) {}
    constexpr ElementRef(SubjectId id) : ElementRef(ElementKind::subject, id.value) {}
    constexpr ElementRef(GroupId id) : ElementRef(ElementKind::lesson_group, id.value) {}
    constexpr ElementRef(DepartmentId id) : ElementRef(ElementKind::department, id.value) {}

    constexpr explicit operator bool() const { return value != 0; }

    /// The typed id, or none when the object is of another kind.
    template <class TypedId>
    constexpr TypedId as() const {
        return ElementRef(TypedId{}).kind == kind ? TypedId{value} : TypedId{};
    }

    friend constexpr bool operator==(ElementRef, ElementRef) = default;
};

/// The objects of one kind in file order. Each knows its own `id`.
template <class TypedId, class Item>
class IdTable {
public:
    Item& operator[](TypedId id) { return items_[id.index()]; }
    const Item& operator[](TypedId id) const { return items_[id.index()]; }

    /// Appends `item` and gives it its id. References into the table do not survive the call.
    Item& add(Item item = {}) {
        item.id = TypedId::at(items_.size());
        return items_.emplace_back(std::move(item));
    }

    void remove_last() { items_.pop_back(); }

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    /// Stepping through the table; "none" lies before the first and behind the last object.
    TypedId first() const { return next(TypedId{}); }
    TypedId last() const { return TypedId{static_cast<std::uint16_t>(items_.size())}; }
    TypedId next(TypedId id) const { return id.value < size() ? TypedId::at(id.value) : TypedId{}; }
    TypedId previous(TypedId id) const {
        return id ? TypedId{static_cast<std::uint16_t>(id.value - 1)} : last();
    }

private:
    std::vector<Item> items_;
};

}  // namespace kadro::engine
