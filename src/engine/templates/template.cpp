#include "engine/templates/template.h"

#include "engine/templates/cloner.h"
#include "engine/templates/expansion.h"
#include "engine/templates/schema.h"

namespace engine {

/// Builds an expanded description in passes, so that a field can refer to any object or component.
class TemplateBuilder {
public:
    explicit TemplateBuilder(AssetSource& assets) : assets_(assets) {}

    void Build(Object& root, const Node& description) {
        CreateTree(root, description);
        for (const auto& [component, values] : components_) {
            Object& object = component->object();
            component->Type()->ReadFields(component, *values,
                                          {assets_, object, object.dependencies_});
        }
        for (const auto& [object, names] : bindings_) {
            for (const Node& name : names->Elements()) Bind(*object, name);
        }
        for (const auto& [component, values] : components_) Finish(*component, *values);
    }

private:
    void CreateTree(Object& object, const Node& description) {
        for (const Node& entry : description.Entries()) {
            if (entry.key == "children" || ReadOwnKey(object, entry)) continue;
            const ComponentType* type = ComponentType::Find(ComponentNameOf(entry.key));
            if (!type) entry.Fail("there is no component or key " + entry.key);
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
        if (!owner) name.Fail("no component here or above has the reference " + name.Text());
        if (!owner->Type()->FindField(field)->Bind(owner, object)) {
            name.Fail("this object lacks the component that " + name.Text() + " needs");
        }
        if (object.name.empty()) object.name = field;
    }

    static void Finish(Component& component, const Node& values) {
        const ComponentType& type = *component.Type();
        std::string unbound;
        for (const auto& field : type.fields) {
            if (field->IsUnbound(&component)) unbound += " " + field->name;
        }
        if (!unbound.empty()) values.Fail(type.name + " has unbound fields:" + unbound);
        try {
            for (const auto& finish : type.after_reading) finish(component);
        } catch (const core::Error& error) {
            values.Fail(error.what());
        }
    }

    AssetSource& assets_;
    std::vector<std::pair<Component*, const Node*>> components_;
    std::vector<std::pair<Object*, const Node*>> bindings_;
};

std::shared_ptr<Template> Template::Load(AssetSource& assets, const std::string& name) {
    return std::make_shared<Template>(assets.ReadYaml(name + ".yaml"), assets,
                                      name.substr(name.rfind('/') + 1));
}

Template::Template(const Node& description, AssetSource& assets, const std::string& name)
    : root_(Object::CreateTemplate(name)) {
    TemplateBuilder(assets).Build(*root_, ExpandTemplate(description, assets));
}

Object& Template::Instantiate(Object* parent) const {
    return *Cloner::Clone({root_.get()}, parent, "").front();
}

void Template::InstantiateChildren(Object* parent) const {
    Cloner::Clone(root_->Children(), parent, "");
}

Object& Instantiate(const std::string& name, Object* parent) {
    return BuiltIn().Load<Template>(name)->Instantiate(parent);
}

}  // namespace engine
