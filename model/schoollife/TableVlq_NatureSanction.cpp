#include "model/schoollife/TableVlq_NatureSanction.h"

#include "core/ChainesRessources.h"

namespace model::schoollife {

using core::DeclarerRessourceChaine;
using core::kModuleProgramme;
using G = TypeGenreSanction;

const core::TRessourceChaine& RS_ExclusionInternat = DeclarerRessourceChaine(
    {kModuleProgramme, 54211, u"TableVlq_NatureSanction_RS_ExclusionInternat", u"Exclusion Internat"});
const core::TRessourceChaine& RS_ExclusionDP =
    DeclarerRessourceChaine({kModuleProgramme, 54212, u"TableVlq_NatureSanction_RS_ExclusionDP", u"Exclusion DP"});

const TypeNatureSanctionInitiale kNaturesSanctionInitiales[6] = {
    {u"VlqNatureSanctionAvertissement", nullptr, G::GS_Avertissement},
    {u"VlqNatureSanctionBlame", nullptr, G::GS_Blame},
    {u"VlqEvenementExcTemp", nullptr, G::GS_ExclusionTemporaire},
    {u"VlqEvenementExcDef", nullptr, G::GS_ExclusionDefinitive},
    {nullptr, &RS_ExclusionInternat, G::GS_ExclusionInternat},
    {nullptr, &RS_ExclusionDP, G::GS_ExclusionDP},
};

namespace {
// The keys' texts when no language module gives one.
[[maybe_unused]] const bool kTextesDeclares = [] {
  core::DeclarerTexteParDefaut(u"VlqNatureSanctionAvertissement", u"Avertissement");
  core::DeclarerTexteParDefaut(u"VlqNatureSanctionBlame", u"Bl\u00E2me");
  core::DeclarerTexteParDefaut(u"VlqEvenementExcTemp", u"Exclusion temporaire");
  core::DeclarerTexteParDefaut(u"VlqEvenementExcDef", u"Exclusion d\u00E9finitive");
  return true;
}();
}  // namespace

}  // namespace model::schoollife

QUORVEL_TABLE_INSTANCIEE(model::schoollife::TypeNatureSanction);
