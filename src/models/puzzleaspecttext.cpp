#include "puzzleaspecttext.h"

#include "coursecatalogue.h"

QString puzzleAspectText(Kavrelin::PuzzleAspects aspect)
{
    if (CourseCatalogue::aspectIndex(aspect) < 0)
        return {};
    return CourseCatalogue::aspect(aspect).caption;
}
