/*
 * Returns one shared generator, created on the first call and kept until the program exits.
 */
#include "CRandomGenerator.h"

CRandomGenerator& EditorRandom()
{
    static CRandomGenerator generator;
    return generator;
}
