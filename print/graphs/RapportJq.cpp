#include "print/graphs/RapportJq.h"

#include "app/ListeNetBases.h"
#include "app/OptionsApplicationImpression.h"
#include "business/people/VlqEleve.h"
#include "business/people/VlqProfesseur.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_EtablissementBase.h"

namespace print::graphs {

namespace {

String NomEtablissementPrincipal() {
  using model::queries::TContexteBaseCourante;
  const auto* base = TContexteBaseCourante::BaseDeRang(TContexteBaseCourante::RangBaseCourante());
  const auto* requetes = base ? base->RequetesEtablissementBase() : nullptr;
  return requetes ? requetes->NomPrincipal() : String();
}

}  // namespace

TRapportJq::TRapportJq() {
  TOptionsRapport& o = Options();
  o.FAvecPied = false;
  o.FPied.clear();
  o.FOrientation = 0;
  o.FEnteteGauche = NomEtablissementPrincipal();
  o.FNomBase = app::NomFichierNetBase(
      static_cast<Integer>(model::queries::TContexteBaseCourante::RangBaseCourante()));
  o.FDebugTrace = app::OptionsApplicationImpression().TraceCadre;
}

void TRapportJq::LancerProgression(uint8_t AOptions) {
  FProgression = core::CreerProgression(String(), core::TKxPatienceOptions::DepuisOctets(&AOptions));
  SetProgression(FProgression);
  AfficherProgression();
}

void TRapportJq::ArreterProgression() {
  MasquerProgression();
  SetProgression(nullptr);
  FProgression = nullptr;
}

String TCleUnique::StrEleve(core::Cardinal ANumeroEleve, const String& ASeparateur) {
  String r = Rogner(business::people::StrEleveNumero(ANumeroEleve));
  const String date = Rogner(business::people::StrDateNaissanceEleve(ANumeroEleve));
  if (!date.empty()) r += ASeparateur + date;
  return r;
}

String TCleUnique::StrProfesseur(core::Cardinal ANumeroProfesseur, const String&) {
  return Rogner(business::people::StrProfesseurNumero(ANumeroProfesseur, false, true));
}

}  // namespace print::graphs
