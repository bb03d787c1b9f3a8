#pragma once
// Component types by name: how to make one, the fields a design may set, and the
// operations a button may be bound to. The app fills one registry at start.

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/Component.h"
#include "host/Handles.h"
#include "host/Math.h"
#include "host/SettingsStore.h"

namespace esma {

using Json = nlohmann::json;

class Object;

// A fault in a design, reported with its file and JSON path.
struct DesignError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What a field needs from the screen being loaded.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    virtual Picture picture(const std::string& name) = 0;  // throws DesignError when unknown
    virtual Object* object(const std::string& path) = 0;   // throws DesignError when unknown
};

namespace fields {
// A number of a design, as a float in the range every field accepts; throws DesignError.
float number(const Json& j);
void read(const Json& j, int& v, LoadContext&);
void read(const Json& j, float& v, LoadContext&);
void read(const Json& j, bool& v, LoadContext&);
void read(const Json& j, std::string& v, LoadContext&);
void read(const Json& j, Picture& v, LoadContext&);
void read(const Json& j, Object*& v, LoadContext&);
void read(const Json& j, Color& v, LoadContext&);
void read(const Json& j, Vec3& v, LoadContext&);
void read(const Json& j, std::vector<Object*>& v, LoadContext&);
void read(const Json& j, std::vector<Picture>& v, LoadContext&);
Json write(int v);
Json write(float v);
Json write(bool v);
Json write(const std::string& v);
Json write(const Picture& v);
Json write(const Object* v);
Json write(const Color& v);
Json write(const Vec3& v);
Json write(const std::vector<Object*>& v);
Json write(const std::vector<Picture>& v);
}  // namespace fields

struct FieldInfo {
    std::function<void(Component&, const Json&, LoadContext&)> set;
    std::function<Json(const Component&)> get;
};

struct ComponentType {
    std::string name;
    std::function<std::unique_ptr<Component>()> make;
    std::map<std::string, FieldInfo> fields;
    std::map<std::string, std::function<void(Component&)>> operations;
    std::set<std::string> choosingFile;  // operations that ask the user for a file
    std::function<void(ComponentType&)> describe;  // fields and operations still to add, on first use
};

template <class C>
class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& t) : type_(t) {}

    // Designer fields, and the component's own state that dump shows and tests read.
    template <class T, class Owner>
    TypeBuilder& field(const std::string& name, T Owner::*member) {
        static_assert(std::is_base_of_v<Owner, C>);
        type_.fields[name] = {
            [member](Component& c, const Json& j, LoadContext& ctx) { fields::read(j, static_cast<C&>(c).*member, ctx); },
            [member](const Component& c) { return fields::write(static_cast<const C&>(c).*member); }};
        return *this;
    }
    // A field kept in a row of a table of the component's (an array), so that a design still
    // names each row on its own ("ikiparmakTR"), or each part of a row ("Resim2").
    template <class Table, class Owner>
    TypeBuilder& field(const std::string& name, Table Owner::*table, size_t row) {
        static_assert(std::is_base_of_v<Owner, C>);
        type_.fields[name] = {
            [table, row](Component& c, const Json& j, LoadContext& ctx) { fields::read(j, (static_cast<C&>(c).*table)[row], ctx); },
            [table, row](const Component& c) { return fields::write((static_cast<const C&>(c).*table)[row]); }};
        return *this;
    }
    template <class T, class Row, class Table, class Owner>
    TypeBuilder& field(const std::string& name, Table Owner::*table, size_t row, T Row::*member) {
        static_assert(std::is_base_of_v<Owner, C>);
        type_.fields[name] = {[table, row, member](Component& c, const Json& j, LoadContext& ctx) {
                                  fields::read(j, (static_cast<C&>(c).*table)[row].*member, ctx);
                              },
                              [table, row, member](const Component& c) {
                                  return fields::write((static_cast<const C&>(c).*table)[row].*member);
                              }};
        return *this;
    }

    template <class Owner>
    TypeBuilder& operation(const std::string& name, void (Owner::*op)()) {
        static_assert(std::is_base_of_v<Owner, C>);
        type_.operations[name] = [op](Component& c) { (static_cast<C&>(c).*op)(); };
        return *this;
    }
    // An operation that is a row of a table rather than a function of its own.
    TypeBuilder& operation(const std::string& name, std::function<void(C&)> op) {
        type_.operations[name] = [op = std::move(op)](Component& c) { op(static_cast<C&>(c)); };
        return *this;
    }

    // The operation asks the user to choose a file: a browser opens its picker only inside a
    // gesture, so the page opens it in the tap on a button bound to it (Engine::fileButtonsOnScreen).
    TypeBuilder& choosesFile(const std::string& operation) {
        type_.choosingFile.insert(operation);
        return *this;
    }

private:
    ComponentType& type_;
};

class Registry {
public:
    template <class C>
    TypeBuilder<C> add(const std::string& name) {
        return TypeBuilder<C>(type<C>(name));
    }
    // The same, its fields and operations described once a design first names it: a start
    // describes the components of its first screen only.
    template <class C>
    void add(const std::string& name, void (*describe)(TypeBuilder<C>&)) {
        ComponentType& t = type<C>(name);
        if (describe) t.describe = [describe](ComponentType& type) {
            TypeBuilder<C> builder(type);
            describe(builder);
        };
    }

    const ComponentType* find(const std::string& name) const {
        auto it = types_.find(name);
        if (it == types_.end()) return nullptr;
        if (it->second.describe) std::exchange(it->second.describe, nullptr)(it->second);
        return &it->second;
    }

    // Process-wide values by name ("SwitchHandler.ses"), and how a new process starts them.
    void value(const std::string& name, std::function<Json()> read) { values_[name] = std::move(read); }
    void onNewProcess(std::function<void()> reset) { resets_.push_back(std::move(reset)); }
    const std::function<Json()>* findValue(const std::string& name) const {
        auto it = values_.find(name);
        return it == values_.end() ? nullptr : &it->second;
    }
    void startNewProcess() const {
        for (const auto& r : resets_) r();
    }

    // Everything the program's catalogue holds (below).
    void addCatalogue();

    // The app's texts by key, in a language by its id ("tr"): what a screen made for one
    // language fills its layout with. None for a key or language the app has no text for.
    using Texts = std::function<const std::string*(const std::string& key, const std::string& language)>;
    void texts(Texts lookup) { texts_ = std::move(lookup); }
    const std::string* text(const std::string& key, const std::string& language) const {
        return texts_ ? texts_(key, language) : nullptr;
    }

    // What a screen reader is told of the screen: words for what an object shows, in the language
    // the store names ("" where it has none of its own: a frame, a plain button, whose texts then
    // speak for it); and whether that language's rows read from the right. The engine lays the
    // screen out; the app knows what its pictures and buttons mean.
    struct Shown {
        std::string name, picture;
        std::vector<std::string> operations;  // a button's, "Component.operation"
    };
    struct Narration {
        std::function<std::string(const Shown& shown, SettingsStore& store)> words;
        std::function<bool(SettingsStore& store)> rightToLeft;
        // The language of a button's own words, by its id, where it is not the interface's (a
        // language's button on the language page is written in that language); "" otherwise.
        std::function<std::string(const Shown& shown)> languageOf;
    };
    void narration(Narration n) { narration_ = std::move(n); }
    const Narration& narration() const { return narration_; }

    // Screens the app makes rather than reads from a file (a layout with one language's
    // strings), by name; their designs are the JSON of a screen's file.
    void screen(const std::string& name, std::string design) { screens_[name] = std::move(design); }
    const std::map<std::string, std::string>& screens() const { return screens_; }

private:
    template <class C>
    ComponentType& type(const std::string& name) {
        ComponentType& t = types_[name];
        t.name = name;
        t.make = [] { return std::make_unique<C>(); };
        return t;
    }

    Texts texts_;
    Narration narration_;
    std::map<std::string, std::string> screens_;
    mutable std::map<std::string, ComponentType> types_;  // described as they are found
    std::map<std::string, std::function<Json()>> values_;
    std::vector<std::function<void()>> resets_;
};

// What the program's components say of themselves, each where it is written; a registry
// takes them all with addCatalogue(). Entries are made before main, so the list is built on
// first use.
class Catalogue {
public:
    static Catalogue& program();
    void add(std::function<void(Registry&)> entry) { entries_.push_back(std::move(entry)); }
    void addTo(Registry& registry) const {
        for (const auto& e : entries_) e(registry);
    }

private:
    std::vector<std::function<void(Registry&)>> entries_;
};

inline void Registry::addCatalogue() { Catalogue::program().addTo(*this); }

// A component type, its fields and operations, in the catalogue:
//   const ComponentEntry<Tik> kEntry("Tik", [](TypeBuilder<Tik>& t) { t.field("isim", &Tik::isim); });
template <class C>
struct ComponentEntry {
    explicit ComponentEntry(const char* name, void (*describe)(TypeBuilder<C>&) = nullptr) {
        Catalogue::program().add([name, describe](Registry& r) { r.add<C>(name, describe); });
    }
};

// A process-wide value by name, read by `expect value`, and how a new process starts it.
struct ProcessValue {
    ProcessValue(const char* name, std::function<Json()> read, std::function<void()> start = {}) {
        Catalogue::program().add([name, read, start](Registry& r) {
            r.value(name, read);
            if (start) r.onNewProcess(start);
        });
    }
};

}  // namespace esma
