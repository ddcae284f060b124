/*
 * Gives the model classes a run-time type record; each record points to its base's, and IsKindOf
 * walks that chain upward from the object's own record.
 */
#include "CObject.h"

// The root has no base and no factory, so it cannot be created.
const CRuntimeClass CObject::classCObject{"CObject", nullptr, nullptr};

std::unique_ptr<CObject> CRuntimeClass::CreateObject() const
{
    return factory != nullptr ? factory() : nullptr;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    for (const CRuntimeClass* c = this; c != nullptr; c = c->baseClass)
    {
        if (c == base)
            return true;
    }
    return false;
}

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

void CObject::Serialize(CArchive&) {}

bool CObject::IsKindOf(const CRuntimeClass* runtimeClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}
