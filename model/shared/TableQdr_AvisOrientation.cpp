// The table's generic code, compiled once for every unit that uses it.
#include "model/shared/TableQdr_AvisOrientation.h"

#include "core/ChainesRessources.h"

QUORVEL_TABLE_INSTANCIEE(model::shared::TypeAvisOrientation);

namespace model::shared {

namespace {
using core::DeclarerRessourceChaine;
using core::kModuleProgramme;
using core::TRessourceChaine;

const TRessourceChaine RS_AvisTresFavorable = DeclarerRessourceChaine(
    {kModuleProgramme, 52301, u"TableQdr_AvisOrientation_RS_TresFavorable", u"Tr\u00E8s favorable"});
const TRessourceChaine RS_AvisFavorable =
    DeclarerRessourceChaine({kModuleProgramme, 52302, u"TableQdr_AvisOrientation_RS_Favorable", u"Favorable"});
const TRessourceChaine RS_AvisDoitFaireSesPreuves = DeclarerRessourceChaine(
    {kModuleProgramme, 52303, u"TableQdr_AvisOrientation_RS_DoitFaireSesPreuves", u"Doit faire ses preuves"});
const TRessourceChaine RS_AvisReserve = DeclarerRessourceChaine(
    {kModuleProgramme, 52304, u"TableQdr_AvisOrientation_RS_Reserve", u"R\u00E9serv\u00E9"});
const TRessourceChaine RS_AvisTresReserve = DeclarerRessourceChaine(
    {kModuleProgramme, 52305, u"TableQdr_AvisOrientation_RS_TresReserve", u"Tr\u00E8s r\u00E9serv\u00E9"});
const TRessourceChaine RS_AvisDefavorable = DeclarerRessourceChaine(
    {kModuleProgramme, 52306, u"TableQdr_AvisOrientation_RS_Defavorable", u"D\u00E9favorable"});

const TRessourceChaine* const kExemples[] = {&RS_AvisTresFavorable, &RS_AvisFavorable, &RS_AvisDoitFaireSesPreuves,
                                             &RS_AvisReserve,       &RS_AvisTresReserve, &RS_AvisDefavorable};
}  // namespace

std::vector<String> LibellesAvisOrientationExemples() {
  std::vector<String> r;
  for (const TRessourceChaine* rs : kExemples) r.push_back(core::ChargerChaine(*rs));
  return r;
}

int CreerAvisOrientationExemples(TXiAvisOrientation& ATable) {
  int crees = 0;
  for (const String& libelle : LibellesAvisOrientationExemples()) {
    if (ATable.NumeroArticleDeLibelle(libelle) != 0) continue;
    TypeAvisOrientation avis;
    ATable.InitialiserArticle(avis);
    avis.Ident = ATable.GetIdentValide();
    avis.Libelle = libelle;
    if (ATable.CreerCS(avis) != 0) ++crees;
  }
  return crees;
}

}  // namespace model::shared
