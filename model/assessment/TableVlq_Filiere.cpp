#include "model/assessment/TableVlq_Filiere.h"

namespace model::assessment {
namespace {

using G = TypeGenreFiliere;

constexpr TypeFiliereNationale kFilieres[] = {
    {G::College, u"6\u00E8me"},
    {G::College, u"5\u00E8me"},
    {G::College, u"4\u00E8me (y.c. technologiques)"},
    {G::College, u"3\u00E8me (y.c. technologiques et projet professionnel)"},
    {G::College, u"Autres niveaux de coll\u00E8ge (CLIPA, CPA, UPI, CLR, alternance)"},
    {G::College, u"Total des SEGPA"},
    {G::Lycee, u"Seconde de d\u00E9termination"},
    {G::Lycee, u"Autres secondes (techno sp\u00E9cifique, BT et sp\u00E9ciale)"},
    {G::Lycee, u"1\u00E8re S"},
    {G::Lycee, u"1\u00E8re L"},
    {G::Lycee, u"1\u00E8re ES"},
    {G::Lycee, u"1\u00E8re STI"},
    {G::Lycee, u"1\u00E8re STL"},
    {G::Lycee, u"1\u00E8re SMS"},
    {G::Lycee, u"1\u00E8re STT"},
    {G::Lycee, u"Autres 1\u00E8re technologiques"},
    {G::Lycee, u"1\u00E8re d'adaptation"},
    {G::Lycee, u"Terminale S"},
    {G::Lycee, u"Terminale L"},
    {G::Lycee, u"Terminale ES"},
    {G::Lycee, u"Terminale STI"},
    {G::Lycee, u"Terminale STL"},
    {G::Lycee, u"Terminale SMS"},
    {G::Lycee, u"Terminale STT"},
    {G::Lycee, u"Autres terminales technologiques"},
    {G::Professionnel, u"1\u00E8re ann\u00E9e de CAP (en 2 ans) production"},
    {G::Professionnel, u"1\u00E8re ann\u00E9e de CAP (en 2 ans) services"},
    {G::Professionnel, u"2\u00E8me ann\u00E9e de CAP (en 2 ans) production"},
    {G::Professionnel, u"2\u00E8me ann\u00E9e de CAP (en 2 ans) services"},
    {G::Professionnel, u"2nde professionnelle (BEP en 2 ans) production"},
    {G::Professionnel, u"2nde professionnelle (BEP en 2 ans) services"},
    {G::Professionnel, u"Terminale professionnelle (BEP en 2 ans) production"},
    {G::Professionnel, u"Terminale professionnelle (BEP en 2 ans) services"},
    {G::Professionnel, u"1\u00E8re professionnelle (BAC PRO en 2 ans) production"},
    {G::Professionnel, u"1\u00E8re professionnelle (BAC PRO en 2 ans) services"},
    {G::Professionnel, u"Terminale professionnelle (BAC PRO en 2 ans) production"},
    {G::Professionnel, u"Terminale professionnelle (BAC PRO en 2 ans) services"},
    {G::Professionnel, u"4\u00E8me technologique"},
    {G::Professionnel, u"3\u00E8me technologique et \u00E0 voie professionnelle"},
    {G::Professionnel, u"Autres niveaux de second cycle professionnel"},
};

}  // namespace

std::span<const TypeFiliereNationale> FilieresNationales() { return kFilieres; }

}  // namespace model::assessment

QUORVEL_TABLE_INSTANCIEE(model::assessment::TypeFiliere);
