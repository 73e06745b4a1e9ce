/*
 * Copies an object with everything below it and wakes the copy. The new objects and components are
 * made first, and a map from each original to its counterpart is filled on the way. Then the
 * stored fields are copied, and references that point into the original tree are turned to the
 * copy, while those that point elsewhere stay as they are. Only after that is the copy placed,
 * handed to the caller's set-up and woken, so its hooks run on finished data.
 */
#include <unordered_map>

#include "engine/scene/component.h"
#include "engine/scene/members.h"
#include "engine/scene/nesting.h"
#include "engine/scene/stage.h"

namespace reef {

namespace {

using Kind = ValueType::Kind;

/// Ten times what the fullest scene holds. A spawner with an absurd count ends here, with an error.
constexpr std::size_t kFullestWorld = 40'000;

/// Copies a tree in two passes, objects and then fields, so that every reference has its counterpart ready.
class TreeCopier {
public:
    GameObject& Copy(const GameObject& original) {
        GameObject& copy = CopyObjects(original, nullptr);
        // Starts only when the whole tree exists, as a field may refer to an object that is made
        // later than its own.
        for (const auto& [from, to] : components) CopyFields(Instance::Of(*from), Instance::Of(*to));
        return copy;
    }

    // Null for what is not part of the copied tree, and for a null original.
    Entity* CounterpartOf(const Entity* original) const {
        const auto found = counterparts.find(original);
        return found == counterparts.end() ? nullptr : found->second;
    }

private:
    GameObject& CopyObjects(const GameObject& original, Transform* parent) {
        GameObject& copy = stage.MakeObject(original.name, parent);
        copy.SetTag(original.tag());
        copy.SetLayer(original.layer());
        copy.SetActive(original.activeSelf());
        copy.transform().SetLocalPosition(original.transform().localPosition());
        copy.transform().SetLocalRotation(original.transform().localRotation());
        copy.transform().SetLocalScale(original.transform().localScale());
        // The transform is entered as well as the object, since a reference may be to either.
        counterparts[&original] = &copy;
        counterparts[&original.transform()] = &copy.transform();

        // Leaves out the first component; the transform was dealt with above.
        for (const auto& component : original.components().subspan(1)) {
            Component& twin = stage.Attach(copy, component->typeInfo());
            twin.SetEnabled(component->enabled());
            counterparts[component.get()] = &twin;
            components.emplace_back(component.get(), &twin);
        }
        // The root of the copy has no parent yet, so a tree that is to be placed below itself does
        // not grow while its children are walked.
        for (const Transform* child : original.transform().children())
            CopyObjects(child->gameObject(), &copy.transform());
        return copy;
    }

    void CopyFields(Instance from, Instance to) {
        // Goes from the component's own type up through its bases. Both sides move in step, which
        // works because the twin was attached with the original's type.
        for (; from; from = from.AsBase(), to = to.AsBase()) {
            for (const FieldInfo& field : from.type->fields) {
                if (field.role == FieldInfo::Role::Stored) CopyValue(field.In(from.self), field.In(to.self));
            }
        }
    }

    // Records go field by field: the rest of one is its owner's working state.
    void CopyValue(const Value& from, const Value& to) {
        if (from.type->kind == Kind::Record) {
            CopyFields(Instance::OfRecord(from), Instance::OfRecord(to));
        } else if (from.type->assign) {
            // After the assignment the copy still refers to the original's objects, so redirecting
            // has to come second. A type without `assign` is skipped, and the copy keeps what it
            // was made with.
            from.type->assign(to.data, from.data);
            Redirect(to);
        }
    }

    // Goes down through records, lists, optionals and maps, so that a reference nested at any of
    // these levels is found. Other kinds hold nothing to redirect.
    void Redirect(const Value& value) {
        const ValueType& type = *value.type;
        switch (type.kind) {
            case Kind::Reference: Redirect(value.As<AnyRef>()); break;
            case Kind::Event: Redirect(value.As<AnyEvent>()); break;
            case Kind::Record:
                type.described().ForEachField(value.data,
                                              [this](const FieldInfo&, const Value& field) { Redirect(field); });
                break;
            case Kind::List:
            case Kind::Optional:
                for (std::size_t i = 0; i < type.size(value.data); ++i)
                    Redirect(Value{type.at(value.data, i), type.element});
                break;
            case Kind::Map:
                for (const std::string& key : type.keys(value.data))
                    Redirect(Value{type.entry(value.data, key), type.element});
                break;
            default: break;
        }
    }

    void Redirect(AnyRef& reference) const {
        if (const Entity* counterpart = CounterpartOf(reference.entity())) reference = AnyRef(counterpart);
    }

    void Redirect(AnyEvent& event) {
        if (!event.boundCalls) return;
        // The list of calls is shared and constant, so a changed list of its own is made for this
        // event; the original's keeps its targets.
        std::vector<BoundCall> calls = *event.boundCalls;
        for (BoundCall& call : calls) {
            Redirect(call.target);
            for (Value& argument : call.arguments) {
                // Copying a call still leaves its arguments shared with the original's. Each gets
                // a new value of the same type before it is filled, or redirecting it would change
                // the original too.
                const Value shared = std::exchange(argument, MakeValue(*argument.type));
                CopyValue(shared, argument);
            }
        }
        event.boundCalls = std::make_shared<const std::vector<BoundCall>>(std::move(calls));
    }

    Stage& stage = Service<Stage>();
    std::unordered_map<const Entity*, Entity*> counterparts;
    std::vector<std::pair<Component*, Component*>> components;
};

}  // namespace

SceneEntity& CopyTree(const SceneEntity& original, const Placement& placement,
                      const std::function<void(SceneEntity&)>& setUp) {
    const Nesting nesting;
    // Counts what exists before the copy: at 40,000 objects one more tree is still copied, at
    // 40,001 it throws.
    if (Service<Stage>().objects().size() > kFullestWorld) throw std::runtime_error("there are too many objects");
    TreeCopier copier;
    const Ref<GameObject> copy = copier.Copy(original.gameObject());
    // The original may be a component or transform as well as an object; the caller gets back the
    // matching part of the copy.
    auto& counterpart = static_cast<SceneEntity&>(*copier.CounterpartOf(&original));

    copy->name += "(Clone)";
    // The parent comes before the position and rotation, because keeping the local pose under a
    // new parent would shift a pose in the world that was set earlier.
    copy->transform().SetParent(placement.parent, Keep::LocalPose);
    if (placement.position) copy->transform().SetPosition(*placement.position);
    if (placement.rotation) copy->transform().SetRotation(*placement.rotation);
    // Runs before waking, so that `Created()` already finds what the caller has set.
    if (setUp) Guarded(counterpart, [&] { setUp(counterpart); });
    Service<Stage>().Wake({&copy, 1});
    return counterpart;
}

}  // namespace reef
