#include "business/people/ExtractionServicesProfesseur.h"

#include <set>
#include <vector>

#include "business/assessment/ParcoursVlq.h"
#include "business/assessment/VlqService.h"
#include "business/people/VlqClasse.h"
#include "business/people/VlqGroupe.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/shared/TableQdr_Professeur.h"

namespace business::people {

namespace {

using business::assessment::TSauvegardeCurseur;
using model::assessment::TypeService;

TBaseXiVlq& B(const char* AOperation) { return BaseXiVlqCourante(AOperation); }

// The service the row depends on for what a teacher edition shows, 0 for
// none: a sub-service's father, the service a subject service is attached
// to, a part service's group service.
Cardinal ServiceDontDepend(model::assessment::TXiService& AServices, Cardinal ANumero, const TypeService& ARow) {
  if (ARow.GenreService == model::assessment::TypeGenreService::GS_SousMatiere) return AServices.GetNumeroPere(ARow);
  if (ARow.EstPartie()) return AServices.NumeroServiceGroupeDeServicePartie(ANumero);
  if (ARow.GetEstService()) return AServices.GetNumeroServiceRattachement(ARow);
  return 0;
}

// The class and the group of the service shown, then the service; each
// service once, since attachments may loop back.
void RendreVisibleAvecDependances(TBaseXiVlq& ABase, Cardinal ANumero, std::set<Cardinal>& AFaits) {
  auto* services = ABase.XiService();
  while (ANumero != 0 && AFaits.insert(ANumero).second && services->AccederParNumero(ANumero)) {
    const TypeService row = services->ArticleCourant;
    if (auto* classes = ABase.XiClasse(); row.NumeroClasse != 0 && classes->AccederParNumero(row.NumeroClasse))
      PreparerListesClasseCourante();
    if (auto* groupes = ABase.XiGroupe(); row.NumeroGroupe != 0 && groupes->AccederParNumero(row.NumeroGroupe) &&
                                          !groupes->ArticleCourant.Visible)
      MarquerGroupeCourantVisible(true);
    RendreVisibleServiceCourant();
    ANumero = ServiceDontDepend(*services, ANumero, row);
  }
}

// Every service of the current class, part services included.
void RendreVisiblesServicesDeLaClasseCourante(TBaseXiVlq& ABase, std::set<Cardinal>& AFaits) {
  PreparerListesClasseCourante();
  std::vector<Cardinal> numeros;
  business::assessment::ParcourirServicesDeLaClasseCourante(
      [&] {
        numeros.push_back(ABase.XiService()->NumArticleCourant);
        return false;
      },
      true);
  for (Cardinal n : numeros) RendreVisibleAvecDependances(ABase, n, AFaits);
}

}  // namespace

bool RendreVisibleServiceCourant() {
  auto* t = B("RendreVisibleServiceCourant").XiService();
  if (!t || t->NumArticleCourant == 0) return false;
  return t->ArticleCourant.Visible || MarquerLigneCourante(t, [](TypeService& s) { s.Visible = true; });
}

void RendreVisibleServiceEtDependances() {
  TBaseXiVlq& b = B("RendreVisibleServiceEtDependances");
  auto* services = b.XiService();
  if (!services || services->NumArticleCourant == 0) return;
  TSauvegardeCurseur<TypeService> sauve(services);
  std::set<Cardinal> faits;
  RendreVisibleAvecDependances(b, services->NumArticleCourant, faits);
}

void ExtraireServicesDuProfesseur(Cardinal ANumeroProfesseur, bool AAvecClassesDuProfPrincipal,
                                  bool AAvecClassesExtraites) {
  TBaseXiVlq& b = B("ExtraireServicesDuProfesseur");
  auto* services = b.XiService();
  auto* professeurs = b.XiProfesseur();
  if (!services || !b.XiClasse() || !b.XiGroupe() || !professeurs) return;
  TSauvegardeCurseur<TypeService> sauve(services);
  ParcourirTable(services, [&] {
    MarquerLigneCourante(services, [](TypeService& s) { s.Visible = false; });
    return false;
  });
  MasquerClassesNommees();
  MasquerGroupesNommes();
  std::set<Cardinal> faits;
  const bool connu = ANumeroProfesseur != 0 && professeurs->AccederParNumero(ANumeroProfesseur);
  std::vector<Cardinal> siens;
  if (connu)
    business::assessment::ParcourirServicesDuProfesseurCourant([&] {
      siens.push_back(services->NumArticleCourant);
      return false;
    });
  for (Cardinal n : siens) RendreVisibleAvecDependances(b, n, faits);
  // The walks below hand over classes; their services are collected first so
  // that showing them never moves a walk's cursor.
  auto classesDe = [&](auto&& AParcourir) {
    std::vector<Cardinal> classes;
    AParcourir([&] {
      classes.push_back(b.XiClasse()->NumArticleCourant);
      return false;
    });
    for (Cardinal c : classes)
      if (b.XiClasse()->AccederParNumero(c)) RendreVisiblesServicesDeLaClasseCourante(b, faits);
  };
  if (connu && AAvecClassesDuProfPrincipal) {
    classesDe([&](const TRappelParcours& ARappel) {
      professeurs->AccederParNumero(ANumeroProfesseur);
      return business::assessment::ParcourirClassesDuProfesseurPrincipalCourant(ARappel);
    });
  }
  if (AAvecClassesExtraites) classesDe([](const TRappelParcours& ARappel) { return ParcourirClassesVisibles(ARappel); });
}

}  // namespace business::people
