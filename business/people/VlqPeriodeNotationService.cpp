#include "business/people/VlqPeriodeNotationService.h"

#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/VlqService.h"

namespace business::people {

namespace {

using business::assessment::TContextePeriodeNotation;
using business::assessment::TypeChoixNotation;
using business::assessment::TypeGenreNotation;
using business::assessment::TypePeriodeNotationCalcul;
using model::assessment::TypeService;
using GP = model::shared::TypeGenrePeriodeNotation;

const TypePeriodeNotationCalcul& Calcul() { return TContextePeriodeNotation::Courant().PeriodeNotationCalculCourante; }

// The root of the service's tree, or the service it is attached to.
Cardinal ServiceDeReference(model::assessment::TXiService& AServices, Cardinal ANumero) {
  const TypeService* s = AServices.Lire(ANumero);
  if (!s) return 0;
  if (const Cardinal r = AServices.GetNumeroServiceRattachement(*s)) return r;
  const Cardinal pere = AServices.GetNumeroPere(*s);
  const TypeService* p = pere ? AServices.Lire(pere) : nullptr;
  return p ? AServices.GetNumeroPere(*p) : 0;
}

// Read in place: no cursor moves. ARelationConnue: ANumero's own row, when
// the caller found it.
bool MoyenneParSousMatiereDeReference(TBaseXiVlq& ABase, Cardinal ANumero, const Cardinal* ARelationConnue = nullptr) {
  const Cardinal reference = ServiceDeReference(*ABase.XiService(), ANumero);
  const Cardinal n = !reference                                    ? 0
                     : ARelationConnue && reference == ANumero ? *ARelationConnue
                                                               : NumeroRelationPeriodeCalcul(Calcul(), reference);
  const auto* r = n ? ABase.XiRelationPeriodeNotationService()->Lire(n) : nullptr;
  return r && r->MoyenneParSousMatiere;
}

// The periods of the calculation for a class: under AnneeComplete those of
// its notation kind, else the calculation's own period.
std::vector<Cardinal> PeriodesDuCalculPourLaClasse(TBaseXiVlq& ABase, Cardinal AClasse) {
  const TypePeriodeNotationCalcul& p = Calcul();
  if (p.ChoixNotation == TypeChoixNotation::TousLesDevoirs) return {};
  if (p.ChoixNotation != TypeChoixNotation::AnneeComplete) {
    if (p.NumeroPeriodeNotation == 0) return {};
    return {p.NumeroPeriodeNotation};
  }
  const auto* classe = ABase.XiClasse() ? ABase.XiClasse()->Lire(AClasse) : nullptr;
  return classe ? PeriodesStandardDuGenre(classe->GenreNotation, true) : std::vector<Cardinal>{};
}

}  // namespace

std::vector<Cardinal> PeriodesStandardDuGenre(TypeGenreNotation AGenre, bool AAvecAnnee) {
  const auto* periodes = BaseXiVlqCourante("PeriodesStandardDuGenre").XiPeriodeNotation();
  std::vector<GP> genres;
  switch (AGenre) {
    case TypeGenreNotation::Trimestrielle: genres = {GP::pnTrimestre1, GP::pnTrimestre2, GP::pnTrimestre3}; break;
    case TypeGenreNotation::Semestrielle: genres = {GP::pnSemestre1, GP::pnSemestre2}; break;
    case TypeGenreNotation::Annuelle:
      if (AAvecAnnee) genres = {GP::pnAnnuelle};
      break;
    default: break;
  }
  std::vector<Cardinal> r;
  if (periodes)
    for (GP g : genres)
      if (const Cardinal n = periodes->GetPeriodeStd(g)) r.push_back(n);
  return r;
}

Cardinal NumeroRelationPeriodeCalcul(const TypePeriodeNotationCalcul& APeriode, Cardinal ANumeroService) {
  auto* relations = BaseXiVlqCourante("NumeroRelationPeriodeCalcul").XiRelationPeriodeNotationService();
  if (!relations || APeriode.ChoixNotation == TypeChoixNotation::TousLesDevoirs || APeriode.NumeroPeriodeNotation == 0)
    return 0;
  return relations->NumeroRelationPourPeriodeNotationEtService(APeriode.NumeroPeriodeNotation, ANumeroService);
}

bool PositionnerRelationPeriodeCalcul(const TypePeriodeNotationCalcul& APeriode, Cardinal ANumeroService) {
  TBaseXiVlq& b = BaseXiVlqCourante("PositionnerRelationPeriodeCalcul");
  const Cardinal n = NumeroRelationPeriodeCalcul(APeriode, ANumeroService);
  return n != 0 && b.XiRelationPeriodeNotationService()->AccederParNumero(n);
}

namespace {

bool MoyenneParSousMatiere(Cardinal ANumeroService, const Cardinal* ARelationConnue) {
  TBaseXiVlq& b = BaseXiVlqCourante("MoyenneParSousMatiereDuServiceNumero");
  auto* services = b.XiService();
  const TypeService* s = services ? services->Lire(ANumeroService) : nullptr;
  if (!s || !b.XiRelationPeriodeNotationService()) return false;
  if (s->GetEstService() || s->NumeroClasse != 0)
    return MoyenneParSousMatiereDeReference(b, ANumeroService, ARelationConnue);
  for (Cardinal partie : services->NumerosServicesPartiesDuServiceNumero(ANumeroService))
    if (MoyenneParSousMatiereDeReference(b, partie)) return true;
  return false;
}

}  // namespace

bool MoyenneParSousMatiereDuServiceNumero(Cardinal ANumeroService) {
  return MoyenneParSousMatiere(ANumeroService, nullptr);
}

bool MoyenneParSousMatiereDuServiceNumero(Cardinal ANumeroService, Cardinal ARelationDuService) {
  return MoyenneParSousMatiere(ANumeroService, &ARelationDuService);
}

bool MoyenneParSousMatiereDuServiceCourant() {
  TBaseXiVlq& b = BaseXiVlqCourante("MoyenneParSousMatiereDuServiceCourant");
  return b.XiService() && MoyenneParSousMatiereDuServiceNumero(b.XiService()->NumArticleCourant);
}

void EtatsMoyenneParSousMatiereDuServiceCourant(bool& AAvec, bool& ASans) {
  AAvec = ASans = false;
  TBaseXiVlq& b = BaseXiVlqCourante("EtatsMoyenneParSousMatiereDuServiceCourant");
  auto* services = b.XiService();
  auto* relations = b.XiRelationPeriodeNotationService();
  const TypeService* s = services ? services->Lire(services->NumArticleCourant) : nullptr;
  if (!s || !relations) return;
  const Cardinal courant = services->NumArticleCourant;
  const std::vector<Cardinal> traites = s->GetEstService() || s->NumeroClasse != 0
                                            ? std::vector<Cardinal>{courant}
                                            : services->NumerosServicesPartiesDuServiceNumero(courant);
  for (Cardinal t : traites) {
    const Cardinal reference = ServiceDeReference(*services, t);
    const TypeService* r = services->Lire(reference);
    if (!r) continue;
    const std::vector<Cardinal> lus = r->NumeroClasse != 0 ? std::vector<Cardinal>{reference}
                                                           : services->NumerosServicesPartiesDuServiceNumero(reference);
    for (Cardinal l : lus) {
      const TypeService* sl = services->Lire(l);
      if (!sl) continue;
      for (Cardinal periode : PeriodesDuCalculPourLaClasse(b, sl->NumeroClasse))
        if (const auto* x = relations->Lire(relations->NumeroRelationPourPeriodeNotationEtService(periode, l))) {
          AAvec = AAvec || x->MoyenneParSousMatiere;
          ASans = ASans || !x->MoyenneParSousMatiere;
        }
    }
  }
}

bool PositionnerServiceDuBulletin(Cardinal ANumeroService) {
  TBaseXiVlq& b = BaseXiVlqCourante("PositionnerServiceDuBulletin");
  auto* services = b.XiService();
  auto* relations = b.XiRelationPeriodeNotationService();
  if (!services || !services->AccederParNumero(ANumeroService)) return false;
  if (!services->ArticleCourant.EstPartie()) return true;
  const auto* r = relations ? relations->Lire(relations->NumeroRelationPourPeriodeNotationEtService(
                                  Calcul().NumeroPeriodeNotation, ANumeroService))
                            : nullptr;
  if (r && r->RefBulletinSurLaClasse) return true;
  return services->AccederParNumero(services->GetNumeroPere(ANumeroService));
}

core::Integer CoefficientCommunDuServiceCourant() {
  TBaseXiVlq& b = BaseXiVlqCourante("CoefficientCommunDuServiceCourant");
  auto* services = b.XiService();
  auto* relations = b.XiRelationPeriodeNotationService();
  core::Integer resultat = -2;
  if (!services || !relations) return resultat;
  const Cardinal courant = services->NumArticleCourant;
  const TypeService* s = services->Lire(courant);
  if (!s) return resultat;
  const std::vector<Cardinal> visites =
      s->NumeroClasse != 0 ? std::vector<Cardinal>{courant} : services->NumerosServicesPartiesDuServiceNumero(courant);
  for (Cardinal v : visites) {
    const TypeService* sv = services->Lire(v);
    if (!sv) continue;
    for (Cardinal periode : PeriodesDuCalculPourLaClasse(b, sv->NumeroClasse)) {
      const Cardinal n = relations->NumeroRelationPourPeriodeNotationEtService(periode, v);
      if (!n) continue;
      const core::Integer c = relations->Lire(n)->CoefficientService;
      if (resultat == -2)
        resultat = c;
      else if (resultat != c)
        resultat = -1;
    }
  }
  return resultat;
}

TAffichageCoefficients AffichageCoefficientsServiceCourant() {
  TBaseXiVlq& b = BaseXiVlqCourante("AffichageCoefficientsServiceCourant");
  const TypeService* s = b.XiService() ? b.XiService()->Lire(b.XiService()->NumArticleCourant) : nullptr;
  if (!s) return {};
  return {CoefficientCommunDuServiceCourant() != -2,
          s->GetEstService() && business::assessment::NumeroServiceDeRattachement() == 0};
}

}  // namespace business::people
