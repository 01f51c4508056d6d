#include "engine/templates/template.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/render/renderer.h"
#include "engine/templates/cloner.h"
#include "engine/templates/expansion.h"
#include "engine/templates/schema.h"

namespace engine {
namespace {

/// What an object that a template builds costs the load, in the units of `core::WorkBudget`,
/// besides the nodes that describe it: its making, its components and their fields, and the one
/// copy that a scene or a row makes of it; the bundle keeps it as long as it is loaded, so this
/// also holds a load's budget to some 256,000 objects.
constexpr uint64_t kObjectWork = 1024;

}  // namespace

/// Builds an expanded description in passes, so that a field can refer to any object or component.
/// Each pass goes on past a fault, so that one load names them all; what a fault would leave
/// undone is not looked at further.
class TemplateBuilder {
public:
    TemplateBuilder(AssetSource& assets, TemplateFaultList& faults)
        : assets_(assets), faults_(faults), outside_(&assets != &BuiltIn()) {}

    void Build(Object& root, const Node& description) {
        CreateTree(root, description);
        for (const auto& [component, values] : components_) ReadFields(*component, *values);
        for (const auto& [object, names] : bindings_) {
            for (const Node& name : names->Elements()) {
                // Its binding would only miss the component that is named already, and the field
                // left unbound follows from that fault too.
                if (faulty_.contains(object) ||
                    !Attempt(*object, [&, object = object] { Bind(*object, name); }))
                    unbindable_.insert(name.Text().substr(name.Text().rfind('.') + 1));
            }
        }
        // A step that finishes a component may rely on all that came before.
        const bool sound = faults_.Empty();
        for (const auto& [component, values] : components_) Finish(*component, *values, sound);
        if (sound) Renderer::ChargeDrawing(root);
    }

private:
    void CreateTree(Object& object, const Node& description) {
        core::ChargeWork(kObjectWork);
        for (const Node& entry : description.Entries()) {
            if (entry.key == "children") continue;
            // One of its own keys that is at fault is named, and is no component either.
            bool own = true;
            faults_.Try([&] { own = ReadOwnKey(object, entry); });
            if (own) continue;
            const ComponentType* type = ComponentType::Find(ComponentNameOf(entry.key));
            if (!type) {
                faults_.Add(entry, "there is no component or key " + entry.key);
                faulty_.insert(&object);
                // A misspelt key such as `bnid: title` may have been meant to bind the field.
                if (entry.IsScalar())
                    unbindable_.insert(entry.Text().substr(entry.Text().rfind('.') + 1));
                continue;
            }
            // Content from outside the program, and all that it includes from the program's own
            // templates, holds only the kinds that state what they cost; nothing of it is made.
            if (outside_ && !type->NameableByContent()) {
                faults_.Add(entry, "a downloaded template may not name the component " +
                                       type->name +
                                       ", which is the game's own: it may name those that "
                                       "docs/formats.md lists");
                faulty_.insert(&object);
                continue;
            }
            components_.emplace_back(&object.Add(type->create()), &entry);
        }
        if (const Node* children = description.Find("children")) {
            for (const Node& child : children->items)
                CreateTree(Object::Create("", &object), child);
        }
    }

    bool ReadOwnKey(Object& object, const Node& entry) {
        if (entry.key == "name") {
            object.name = entry.Text();
        } else if (entry.key == "tag") {
            object.tag = entry.Text();
        } else if (entry.key == "layer") {
            object.layer = ReadLayer(entry);
        } else if (entry.key == "active") {
            object.SetActive(entry.As<bool>());
        } else if (entry.key == "at") {
            object.SetLocalPosition(ReadVector(entry, 3));
        } else if (entry.key == "rotate") {
            object.SetLocalEuler(entry.IsScalar() ? Vec3(0, 0, entry.As<float>())
                                                  : Vec3(ReadVector(entry, 3)));
        } else if (entry.key == "scale") {
            const Vec3 scale = ReadVector(entry, 3);
            object.SetLocalScale({scale.x, scale.y, entry.items.size() == 2 ? 1 : scale.z});
        } else if (entry.key == "bind") {
            bindings_.emplace_back(&object, &entry);
        } else {
            return false;
        }
        return true;
    }

    static void Bind(Object& object, const Node& name) {
        if (name.Text().empty()) return;
        const auto declares = [](const ComponentType& type, std::string_view field) {
            return type.FindField(field) && type.FindField(field)->CanBind();
        };
        // Ancestors first: a row's own field of that name is rarely what is meant.
        auto found = FindDeclaring(object.Parent(), name.Text(), declares);
        if (!found.first) found = FindDeclaring(&object, name.Text(), declares);
        const auto [owner, field] = found;
        if (!owner)
            throw NameNotDeclared(name,
                                  "no component here or above has the reference " + name.Text());
        if (!owner->Type()->FindField(field)->Bind(owner, object)) {
            name.Fail("this object lacks the component that " + name.Text() + " needs");
        }
        if (object.name.empty()) object.name = field;
    }

    /// Field by field, so that each one at fault is named.
    void ReadFields(Component& component, const Node& values) {
        const ComponentType& type = *component.Type();
        Object& object = component.object();
        const ReadContext context{assets_, object, object.dependencies_};
        if (!values.IsMap()) {
            Attempt(object, [&] { type.ReadFields(&component, values, context); });
            return;
        }
        for (const Node& value : values.items) {
            Node one = Node{Node::Kind::Map, values.key, {}, {value}, values.file, values.line};
            Attempt(object, [&] { type.ReadFields(&component, one, context); });
        }
    }

    /// A name that no component on the object or above declares may be one of those that could not
    /// be made, and is then not named as well.
    bool Attempt(const Object& object, const auto& step) {
        return faults_.Try([&] {
            try {
                step();
            } catch (const NameNotDeclared&) {
                for (const Object* above = &object; above; above = above->Parent()) {
                    if (faulty_.contains(above)) return;
                }
                throw;
            }
        });
    }

    void Finish(Component& component, const Node& values, bool sound) {
        const ComponentType& type = *component.Type();
        std::string unbound;
        for (const auto& field : type.fields) {
            if (field->IsUnbound(&component) && !unbindable_.contains(field->name))
                unbound += " " + field->name;
        }
        if (!unbound.empty()) faults_.Add(values, type.name + " has unbound fields:" + unbound);
        if (!sound || !unbound.empty()) return;
        faults_.Try([&] {
            try {
                for (const auto& finish : type.after_reading) finish(component);
            } catch (const core::ParseError&) {
                throw;
            } catch (const core::Error& error) {
                values.Fail(error.what());
            }
        });
    }

    AssetSource& assets_;
    TemplateFaultList& faults_;
    /// Whether the template comes from outside the program, as a bundle's does.
    const bool outside_;
    /// Objects with a component that could not be made.
    std::set<const Object*> faulty_;
    /// The fields whose binding was at fault, or left out for a fault of its object.
    std::set<std::string> unbindable_;
    std::vector<std::pair<Component*, const Node*>> components_;
    std::vector<std::pair<Object*, const Node*>> bindings_;
};

std::shared_ptr<Template> Template::Load(AssetSource& assets, const std::string& name) {
    const core::WorkBudget work("the template " + name, kLoadWork);
    return std::make_shared<Template>(assets.ReadYaml(name + ".yaml"), assets,
                                      name.substr(name.rfind('/') + 1));
}

Template::Template(const Node& description, AssetSource& assets, const std::string& name)
    : root_(Object::CreateTemplate(name)) {
    TemplateFaultList faults(description);
    faults.Try([&] {
        const Node expanded = ExpandTemplate(description, assets, faults);
        if (faults.Whole()) TemplateBuilder(assets, faults).Build(*root_, expanded);
    });
    faults.ThrowIfAny();
    holds_ = Footprint::Of(*root_);
}

namespace {

thread_local uint64_t prepaid = 0;

}  // namespace

Template::Prepaid::Prepaid(uint64_t units) : outer_(std::exchange(prepaid, units)) {}

Template::Prepaid::~Prepaid() { prepaid = outer_; }

uint64_t Template::CopyWork(const Footprint& holds) {
    constexpr uint64_t kFar = UINT64_MAX >> 2;
    return holds.objects > kFar / kObjectCopyWork || holds.bones > kFar / kBoneCopyWork ||
                   holds.copying > kFar || holds.bytes > kFar
               ? UINT64_MAX
               : holds.objects * kObjectCopyWork + holds.copying + holds.bytes / kBytesCopiedAUnit +
                     holds.bones * kBoneCopyWork;
}

void Template::ChargeCopy(const Footprint& holds) {
    if (core::CurrentWorkBudget()) ChargeCopy(CopyWork(holds));
}

void Template::ChargeCopy(uint64_t work) {
    if (!core::CurrentWorkBudget()) return;
    const uint64_t paid = std::min(work, prepaid);
    prepaid -= paid;
    work -= paid;
    if (work > 0) core::ChargeWork(work);
}

Object& Template::Instantiate(Object* parent) const {
    ChargeCopy(holds_);
    return *Cloner::Clone({root_.get()}, parent, "").front();
}

void Template::InstantiateChildren(Object* parent) const {
    Footprint children = holds_;
    --children.objects;
    ChargeCopy(children);
    Cloner::Clone(root_->Children(), parent, "");
}

Object& Instantiate(const std::string& name, Object* parent) {
    return BuiltIn().Load<Template>(name)->Instantiate(parent);
}

}  // namespace engine
