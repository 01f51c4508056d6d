/*
 * Keeps the program-wide registry of component descriptions and uses them to read fields, find
 * handlers and convert message arguments. `Register` stores a description by class and by name,
 * and the `Find` functions hand out pointers to that stored copy, valid until `Unregister` removes
 * it. Template values go through `ReadFields` to the matching `FieldInfo`, while names of handlers
 * are resolved by `FindDeclaring`, which walks from an object up to the root. The registry has no
 * lock of its own.
 */
#include "engine/templates/schema.h"

#include <algorithm>
#include <map>

#include "engine/templates/registered_components.h"

#include "core/error.h"
#include "core/registration.h"

namespace engine {
namespace {

// `by_type` owns the descriptions and `by_name` points into it, which works because an
// `unordered_map` leaves its elements in place when it grows. `sources` has the same names as keys
// and holds the file that claimed each.
struct Registry {
    std::unordered_map<std::type_index, ComponentType> by_type;
    std::map<std::string, const ComponentType*, std::less<>> by_name;
    std::map<std::string, const char*, std::less<>> sources;
};

// Never destroyed: static objects may still clone or send at exit.
Registry& TheRegistry() {
    // Made on the first call, so registrations that run during static initialisation find it
    // ready, whichever source file comes first.
    static Registry& registry = *new Registry;
    return registry;
}

/// The last entry counts, so that a class can replace what it inherits.
template <typename Info>
const Info* FindLast(const std::vector<std::unique_ptr<const Info>>& infos, std::string_view name) {
    const auto found = std::find_if(infos.rbegin(), infos.rend(),
                                    [&](const auto& info) { return info->name == name; });
    return found == infos.rend() ? nullptr : found->get();
}

// Compares exact types, so at most one of the listed types matches; a type that is not listed
// gives an empty result.
template <typename... Numbers>
std::optional<double> AnyOf(const Argument& argument) {
    std::optional<double> number;
    ((argument.type() == typeid(Numbers) ? void(number = std::any_cast<Numbers>(argument))
                                         : void()),
     ...);
    return number;
}

// A `ParseError` passes unchanged. Other core errors, such as one from loading an asset, are
// raised again through `value`, which ties the message to the place in the template.
void ReadOne(const FieldInfo& field, void* owner, const Node& value, const ReadContext& context) {
    try {
        field.Read(owner, value, context);
    } catch (const core::ParseError&) {
        throw;
    } catch (const core::Error& error) {
        value.Fail(error.what());
    }
}

}  // namespace

const FieldShape& FieldInfo::Shape() const {
    static const FieldShape other;
    return other;
}

ComponentType::ComponentType(const char* name, Factory create) : name(name), create(create) {}
ComponentType::ComponentType(ComponentType&&) noexcept = default;
ComponentType::~ComponentType() = default;

void ComponentType::Add(std::unique_ptr<const FieldInfo> field) {
    fields.push_back(std::move(field));
}

void ComponentType::Add(std::unique_ptr<const HandlerInfo> handler) {
    handlers.push_back(std::move(handler));
}

// Every kind is a `Component`, though `classes` need not list that base.
bool ComponentType::Is(std::type_index wanted) const {
    return wanted == typeid(Component) || std::ranges::find(classes, wanted) != classes.end();
}

const FieldInfo* ComponentType::FindField(std::string_view wanted) const {
    return FindLast(fields, wanted);
}

const HandlerInfo* ComponentType::FindHandler(std::string_view wanted) const {
    return FindLast(handlers, wanted);
}

// A bare value or a list goes whole to the shorthand field, which has to be one that the class
// declares. Fields that the map leaves out are not touched and keep what the owner already had.
void ComponentType::ReadFields(void* owner, const Node& values, const ReadContext& context) const {
    if (!values.IsMap() && !values.IsNull() && !shorthand.empty())
        return ReadOne(*FindField(shorthand), owner, values, context);
    for (const Node& value : values.Entries()) {
        const FieldInfo* field = FindField(value.key);
        if (!field) value.Fail(name + " has no field " + value.key);
        ReadOne(*field, owner, value, context);
    }
}

// A text of 5 characters and a list of three 4-byte floats give 5 + 12 = 17.
uint64_t ComponentType::HeldBytes(const void* owner) const {
    uint64_t bytes = 0;
    for (const auto& field : fields) bytes += field->Bytes(owner);
    return bytes;
}

std::vector<const ComponentType*> RegisteredComponents() {
    std::vector<const ComponentType*> all;
    for (const auto& [name, type] : TheRegistry().by_name) all.push_back(type);
    return all;
}

std::string RegisteringSource(const ComponentType& type) {
    const auto found = TheRegistry().sources.find(type.name);
    return found == TheRegistry().sources.end() ? "" : found->second;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = TheRegistry().by_name.find(name);
    return found == TheRegistry().by_name.end() ? nullptr : found->second;
}

const ComponentType* ComponentType::Find(std::type_index type) {
    const auto found = TheRegistry().by_type.find(type);
    return found == TheRegistry().by_type.end() ? nullptr : &found->second;
}

bool ComponentType::Register(std::type_index type, ComponentType description, const char* source) {
    // The name is claimed before anything is stored. Only the pointer to `source` is kept, so the
    // text has to live as long as the entry; a `source_location` file name does.
    const auto [first, added] = TheRegistry().sources.emplace(description.name, source);
    if (!added)
        core::RefuseSecondEntry("two components are named " + description.name, first->second,
                                source);
    // `Inherit` has already listed the base classes, so the class itself is put in front of them.
    description.classes.insert(description.classes.begin(), type);
    const ComponentType& stored =
        TheRegistry().by_type.emplace(type, std::move(description)).first->second;
    TheRegistry().by_name[stored.name] = &stored;
    // The value lets a static variable's initialiser make the call, as `REGISTER_COMPONENT` does.
    return true;
}

void ComponentType::Unregister(std::type_index type) {
    const auto found = TheRegistry().by_type.find(type);
    if (found == TheRegistry().by_type.end()) return;
    // Every name that it was registered by.
    std::erase_if(TheRegistry().by_name, [&](const auto& entry) {
        if (entry.second != &found->second) return false;
        TheRegistry().sources.erase(entry.first);
        return true;
    });
    // Last, because the names above are matched by the address of this description.
    TheRegistry().by_type.erase(found);
}

// "TopBar.OnTap_Shop" splits at the first dot into the class "TopBar" and the name "OnTap_Shop".
// The class has to be the component's own registered name, not that of a base. The returned name
// is a view into the caller's text, so that text has to outlive it.
std::pair<Component*, std::string_view> FindDeclaring(Object* object, std::string_view name,
                                                      bool (*declares)(const ComponentType&,
                                                                       std::string_view)) {
    const size_t dot = name.find('.');
    const std::string_view class_name = dot == std::string_view::npos ? "" : name.substr(0, dot);
    name.remove_prefix(dot == std::string_view::npos ? 0 : dot + 1);
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            const ComponentType* type = component->Type();
            if (type && (class_name.empty() || type->name == class_name) && declares(*type, name))
                return {component.get(), name};
        }
    }
    return {nullptr, name};
}

void ThrowWrongArgument() { throw core::Error("a message's argument does not fit its handler"); }

// The text "12.5" gives 12.5 and `true` gives 1, while text that is no number gives an empty
// result, on which `ArgumentAs` throws. `ArgumentAs` tries an exact match first, so an `int64_t`
// meant for an `int64_t` parameter does not lose digits by passing through `double`.
std::optional<double> NumberIn(const Argument& argument) {
    if (const auto* text = std::any_cast<std::string>(&argument))
        return core::TryParse<double>(*text);
    return AnyOf<bool, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t,
                 float, double>(argument);
}

}  // namespace engine
