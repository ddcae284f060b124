#pragma once

#include <memory>

class CObject;
class CArchive;

// Run-time class record: the class's name, its run-time base and, for creatable classes, a factory.
struct CRuntimeClass
{
    const char* className;
    const CRuntimeClass* baseClass;
    std::unique_ptr<CObject> (*factory)();

    // A new default-constructed object of this class, or none when the class is not creatable.
    std::unique_ptr<CObject> CreateObject() const;
    bool IsDerivedFrom(const CRuntimeClass* base) const;
};

// Root of the model classes. The virtual slot order is fixed: GetRuntimeClass, destructor,
// Serialize.
class CObject
{
public:
    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = default;
    // Archives are never used: templates are written by the template writer.
    virtual void Serialize(CArchive& archive);

    bool IsKindOf(const CRuntimeClass* runtimeClass) const;

    static const CRuntimeClass classCObject;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

// Declares a dynamically creatable class: its record and its factory.
#define DECLARE_DYNCREATE(ClassName)                                                               \
public:                                                                                            \
    static const CRuntimeClass class##ClassName;                                                   \
    const CRuntimeClass* GetRuntimeClass() const override;                                         \
    static std::unique_ptr<CObject> CreateInstance();

#define IMPLEMENT_DYNCREATE(ClassName, BaseClassName)                                              \
    const CRuntimeClass ClassName::class##ClassName                                                \
    {                                                                                              \
#ClassName, &BaseClassName::class##BaseClassName, &ClassName::CreateInstance               \
    };                                                                                             \
    const CRuntimeClass* ClassName::GetRuntimeClass() const                                        \
    {                                                                                              \
        return &class##ClassName;                                                                  \
    }                                                                                              \
    std::unique_ptr<CObject> ClassName::CreateInstance()                                           \
    {                                                                                              \
        return std::make_unique<ClassName>();                                                      \
    }
