#include "model/queries/Requetes_ServiceNotation.h"

#include <algorithm>
#include <set>

#include "model/queries/ListeDistincte.h"

namespace model::queries {

using model::assessment::TypeGenreService;
using model::assessment::TypeRelationDevoirService;
using model::assessment::TypeRelationPeriodeNotationService;
using model::assessment::TypeService;

namespace {
TCardinalDynArray EnEnsemble(const std::set<Cardinal>& AValeurs) { return {AValeurs.begin(), AValeurs.end()}; }
}  // namespace

bool TRequetesServiceNotation::MasquerHistoireDesArts() const {
  // The national-exam settings do not carry the option yet: art history
  // stays listed until they do.
  (void)FParametresBrevet;
  return false;
}

Cardinal TRequetesServiceNotation::SansPartie(Cardinal ANumeroService) {
  return FTableService->EstServicePartie(ANumeroService) ? FTableService->GetNumeroPere(ANumeroService)
                                                          : ANumeroService;
}

// --- services of a student

TCardinalDynArray TRequetesServiceNotation::NumerosServicesDEleve(Cardinal ANumeroEleve, TDateTime ADateDebut,
                                                                  TDateTime ADateFin, bool ATesterOptionHDA) {
  TListeDistincte r;
  if (!FTableService || !FTableRelationClasseEleve) return {};
  for (Cardinal n : FTableRelationClasseEleve->NumerosArticlesDEleve(ANumeroEleve, ADateDebut, ADateFin)) {
    const model::assessment::TypeRelationClasseEleve& rel = *FTableRelationClasseEleve->Lire(n);
    const Cardinal classe = rel.NumeroClasse;
    r.AjouterValeurs(FTableService->NumerosArticlesDeClasseNumero(classe, false));
    if (!FRequetesEleve) continue;
    const TDateTime debut = std::max(rel.DateDebut, ADateDebut), fin = std::min(rel.DateFin, ADateFin);
    for (Cardinal groupe : FRequetesEleve->ListeDesGroupesDeLEleveNumero(ANumeroEleve, debut, fin, false))
      for (Cardinal s : FTableService->NumerosArticlesDeGroupeNumero(groupe, true))
        if (FTableService->GetNumeroClasse(s) == classe) r.Ajouter(s);
  }
  TCardinalDynArray services = r.Extraire();
  if (ATesterOptionHDA && MasquerHistoireDesArts())
    std::erase_if(services, [this](Cardinal s) { return EstUnServiceDHistoireDeLArt(s); });
  return services;
}

TCardinalDynArray TRequetesServiceNotation::ServicesDeLangue(Cardinal ANumeroEleve, TFiltreMatiere AFiltre) {
  TCardinalDynArray r;
  if (!FTableMatiere || !FRequetesEleve) return r;
  for (Cardinal s : NumerosServicesDEleve(ANumeroEleve, FRequetesEleve->PremiereDate(), FRequetesEleve->DerniereDate(),
                                          false)) {
    const TypeService* sv = FTableService->Lire(s);
    if (sv && sv->GenreService == TypeGenreService::GS_Matiere && (FTableMatiere->*AFiltre)(sv->NumeroMatiere))
      r.push_back(s);
  }
  return r;
}

TCardinalDynArray TRequetesServiceNotation::NumerosServicesLVEDEleve(Cardinal ANumeroEleve) {
  return ServicesDeLangue(ANumeroEleve, &model::shared::TXiMatiere::EstLVE);
}
TCardinalDynArray TRequetesServiceNotation::NumerosServicesLV1DEleve(Cardinal ANumeroEleve) {
  return ServicesDeLangue(ANumeroEleve, &model::shared::TXiMatiere::EstUneLV1);
}
TCardinalDynArray TRequetesServiceNotation::NumerosServicesLV2DEleve(Cardinal ANumeroEleve) {
  return ServicesDeLangue(ANumeroEleve, &model::shared::TXiMatiere::EstUneLV2);
}

bool TRequetesServiceNotation::EstServiceLVEDEleve(Cardinal ANumeroEleve, Cardinal ANumeroService) {
  const TCardinalDynArray services = NumerosServicesLVEDEleve(ANumeroEleve);
  return std::find(services.begin(), services.end(), ANumeroService) != services.end();
}

bool TRequetesServiceNotation::EstUnServiceDHistoireDeLArt(Cardinal ANumeroService) {
  return FTableService && FTableMetaMatiere &&
         FTableMetaMatiere->EstHistoireDesArts(FTableService->GetNumeroMetaMatiere(ANumeroService));
}

// --- teachers and sub-services

TCardinalDynArray TRequetesServiceNotation::NumerosProfesseurDeService(Cardinal ANumeroService,
                                                                       bool AAvecProfesseurResponsable) {
  std::set<Cardinal> r;
  const TypeService* sv = FTableService ? FTableService->Lire(ANumeroService) : nullptr;
  if (!sv) return {};
  if (sv->GenreService == TypeGenreService::GS_SousMatiere) return {sv->NumeroProfesseur};
  const Cardinal responsable = sv->NumeroProfesseur;
  if (AAvecProfesseurResponsable) r.insert(responsable);
  if (sv->EstEnCoEnseignement)
    for (Cardinal s : NumerosSousServiceDeServiceNumero(ANumeroService, false, {})) {
      const Cardinal p = FTableService->GetNumeroProfesseur(s);
      if (AAvecProfesseurResponsable || p != responsable) r.insert(p);
    }
  return EnEnsemble(r);
}

bool TRequetesServiceNotation::EstServiceDeProfesseur(Cardinal ANumeroService, Cardinal ANumeroProfesseur) {
  const TCardinalDynArray profs = NumerosProfesseurDeService(ANumeroService, true);
  return std::binary_search(profs.begin(), profs.end(), ANumeroProfesseur);
}

bool TRequetesServiceNotation::LeProfesseurEnseigneALEleve(Cardinal ANumeroProfesseur, Cardinal ANumeroEleve) {
  if (!FRequetesEleve) return false;
  for (Cardinal s : NumerosServicesDEleve(ANumeroEleve, FRequetesEleve->PremiereDate(), FRequetesEleve->DerniereDate(),
                                          false))
    if (EstServiceDeProfesseur(s, ANumeroProfesseur)) return true;
  return false;
}

TCardinalDynArray TRequetesServiceNotation::NumerosSousServiceDeServiceNumero(
    Cardinal ANumero, bool ASurLaPeriode, const TypePeriodeNotationCalcul& APeriodeNotationCalcul) {
  const TypeService* sv = FTableService ? FTableService->Lire(ANumero) : nullptr;
  if (!sv || sv->GenreService != TypeGenreService::GS_Matiere) return {};
  std::set<Cardinal> r;
  if (sv->EstPartie()) {
    const Cardinal pere = FTableService->GetNumeroPere(ANumero);
    if (pere == 0 || pere == ANumero) return {};
    for (Cardinal sousService : NumerosSousServiceDeServiceNumero(pere, ASurLaPeriode, APeriodeNotationCalcul))
      for (Cardinal partie : FTableService->NumerosServicesPartiesDuServiceNumero(sousService))
        if (FTableService->GetNumeroClasse(partie) == sv->NumeroClasse) r.insert(partie);
    return EnEnsemble(r);
  }
  TypeService cle{};
  cle.IdentServicePere = sv->Ident;
  cle.GenreService = TypeGenreService::GS_SousMatiere;
  for (Cardinal s : FTableService->IndexParServicePereEtGenreService()->TrouverNumeros(cle, 2)) {
    if (ASurLaPeriode && !LaPeriodeNotationActiveEstActivePourLeServiceNumero(s, APeriodeNotationCalcul)) continue;
    // Listed only under a service that is its own parent.
    const TypeService* pere = FTableService->Lire(FTableService->GetNumeroPere(s));
    if (pere && pere->IdentServicePere == sv->Ident) r.insert(s);
  }
  return EnEnsemble(r);
}

// --- periods

bool TRequetesServiceNotation::LaPeriodeNotationActiveEstActivePourLeServiceNumero(
    Cardinal ANumeroService, const TypePeriodeNotationCalcul& APeriodeNotationCalcul) {
  if (!FTableService || !FTableService->Existe(ANumeroService) || !FTableRelationPeriodeNotationService) return true;
  const Cardinal service = SansPartie(ANumeroService);
  switch (APeriodeNotationCalcul.ChoixNotation) {
    case TypeChoixNotation::NotationParDefaut:
    case TypeChoixNotation::ParPeriode: {
      const Cardinal n = FTableRelationPeriodeNotationService->NumeroArticleDePeriodeNotationEtService(
          APeriodeNotationCalcul.NumeroPeriodeNotation, service);
      return n == 0 || FTableRelationPeriodeNotationService->Lire(n)->PeriodeActive;
    }
    case TypeChoixNotation::AnneeComplete:
      for (Cardinal n : FTableRelationPeriodeNotationService->NumerosArticlesDeServiceNumero(service)) {
        const TypeRelationPeriodeNotationService& r = *FTableRelationPeriodeNotationService->Lire(n);
        if (r.PeriodeActive && FTablePeriodeNotation &&
            FTablePeriodeNotation->EstPeriodeOfficielleDeclaree(r.NumeroPeriodeNotation))
          return true;
      }
      return false;
    case TypeChoixNotation::TousLesDevoirs:
    case TypeChoixNotation::EntreDates:
      return true;
  }
  return true;
}

bool TRequetesServiceNotation::LaPeriodeNotationNumeroEstActivePourLeServiceNumero(Cardinal ANumeroPeriodeNotation,
                                                                                  Cardinal ANumeroService) {
  if (ANumeroPeriodeNotation == 0) return true;
  if (!FTableService || !FTableRelationPeriodeNotationService) return false;
  const Cardinal n = FTableRelationPeriodeNotationService->NumeroArticleDePeriodeNotationEtService(
      ANumeroPeriodeNotation, SansPartie(ANumeroService));
  return n != 0 && FTableRelationPeriodeNotationService->Lire(n)->PeriodeActive;
}

Cardinal TRequetesServiceNotation::NombrePeriodesOfficiellesActivesPourLeService(Cardinal ANumeroService) {
  if (!FTableService || !FTableRelationPeriodeNotationService || !FTablePeriodeNotation) return 0;
  const Cardinal service = FTableService->EstServicePartie(ANumeroService)
                               ? FTableService->NumeroServiceGroupeDeServicePartie(ANumeroService)
                               : ANumeroService;
  Cardinal r = 0;
  for (Cardinal p : FTableRelationPeriodeNotationService->NumerosPeriodesNotationDeServiceNumero(service))
    if (FTablePeriodeNotation->EstPeriodeOfficielle(p) && LaPeriodeNotationNumeroEstActivePourLeServiceNumero(p, service))
      ++r;
  return r;
}

Word TRequetesServiceNotation::BonusPourEleveEtService(Cardinal ANumeroEleve, Cardinal ANumeroService,
                                                       Cardinal ANumeroPeriodeNotation, bool AIgnorerActivationBonus) {
  if (ANumeroPeriodeNotation == 0 || !FTableService || !FTableRelationPeriodeNotationService ||
      !FTableRelationEleveService)
    return 0;
  const TypeService* sv = FTableService->Lire(ANumeroService);
  if (!sv || sv->GenreService != TypeGenreService::GS_Matiere || sv->IdentServiceRattachement != 0) return 0;
  const Cardinal periode =
      FTableRelationPeriodeNotationService->NumeroRelationPourPeriodeNotationEtService(ANumeroPeriodeNotation,
                                                                                      ANumeroService);
  if (periode == 0) return 0;
  if (!AIgnorerActivationBonus && !FTableRelationPeriodeNotationService->Lire(periode)->AvecBonus) return 0;
  const Cardinal n = FTableRelationEleveService->NumeroArticleDEleveEtRelationPeriodeNotationService(ANumeroEleve, periode);
  return n ? FTableRelationEleveService->Lire(n)->Bonus : 0;
}

// --- students in a service

bool TRequetesServiceNotation::LEleveEstDansLeServiceEntreLesDates(Cardinal ANumeroEleve, Cardinal ANumeroService,
                                                                   Cardinal ANumeroClasse, TDateTime ADateDebut,
                                                                   TDateTime ADateFin) {
  const TypeService* sv = FTableService ? FTableService->Lire(ANumeroService) : nullptr;
  if (!sv || !FRequetesEleve) return false;
  const Cardinal classe = ANumeroClasse ? ANumeroClasse : sv->NumeroClasse;
  if (sv->NumeroClasse != 0 && sv->NumeroGroupe != 0)
    return FRequetesEleve->LEleveNumeroEstDansLeGroupeNumero(ANumeroEleve, sv->NumeroGroupe, ADateDebut, ADateFin) &&
           FRequetesEleve->LEleveNumeroEstDansLaClasseNumero(ANumeroEleve, classe, ADateDebut, ADateFin);
  if (sv->NumeroClasse != 0)
    return FRequetesEleve->LEleveNumeroEstDansLaClasseNumero(ANumeroEleve, classe, ADateDebut, ADateFin);
  for (Cardinal partie : FTableService->NumerosServicesPartiesDuServiceNumero(ANumeroService))
    if (partie != ANumeroService &&
        LEleveEstDansLeServiceEntreLesDates(ANumeroEleve, partie, ANumeroClasse, ADateDebut, ADateFin))
      return true;
  return false;
}

bool TRequetesServiceNotation::LEleveEstDansLeServiceALaDate(Cardinal ANumeroEleve, Cardinal ANumeroService,
                                                             Cardinal ANumeroClasse, TDateTime ADate) {
  return LEleveEstDansLeServiceEntreLesDates(ANumeroEleve, ANumeroService, ANumeroClasse, ADate, ADate);
}

bool TRequetesServiceNotation::GetRelationdevoirServiceDeLElevePourLeDevoir(
    Cardinal ANumeroEleve, Cardinal ANumeroDevoir, TypeRelationDevoirService& ARelationDevoirService) {
  const model::assessment::TypeDevoir* d = FTableDevoir ? FTableDevoir->Lire(ANumeroDevoir) : nullptr;
  if (!d || !FRequetesEleve || !FTableRelationDevoirService || !FTableService) return false;
  const Cardinal classe = FRequetesEleve->NumeroClasseDeLEleveNumeroALaDate(ANumeroEleve, d->DateDevoir);
  if (classe == 0) return false;
  for (Cardinal n : FTableRelationDevoirService->NumerosArticlesDeDevoirNumero(ANumeroDevoir)) {
    const TypeRelationDevoirService& r = *FTableRelationDevoirService->Lire(n);
    const TypeService* sv = FTableService->Lire(r.NumeroService);
    if (sv && sv->NumeroClasse == classe) {
      ARelationDevoirService = r;
      return true;
    }
  }
  return false;
}

Cardinal TRequetesServiceNotation::NumeroServiceDeLElevePourLeDevoir(Cardinal ANumeroEleve, Cardinal ANumeroDevoir) {
  TypeRelationDevoirService r{};
  return GetRelationdevoirServiceDeLElevePourLeDevoir(ANumeroEleve, ANumeroDevoir, r) ? r.NumeroService : 0;
}

// --- period settings

const TypeRelationPeriodeNotationService* TRequetesServiceNotation::RelationDePeriode(
    const TypePeriodeNotationCalcul& APeriodeNotation, Cardinal ANumeroService) {
  if (APeriodeNotation.ChoixNotation == TypeChoixNotation::TousLesDevoirs || APeriodeNotation.NumeroPeriodeNotation == 0 ||
      !FTableRelationPeriodeNotationService)
    return nullptr;
  const Cardinal n = FTableRelationPeriodeNotationService->NumeroRelationPourPeriodeNotationEtService(
      APeriodeNotation.NumeroPeriodeNotation, ANumeroService);
  return n ? FTableRelationPeriodeNotationService->Lire(n) : nullptr;
}

TypeArrondi TRequetesServiceNotation::ArrondiMoyenneAnnuelleDuService(Cardinal ANumeroService) {
  if (!FTableRelationPeriodeNotationService) return TypeArrondi::PasDArrondi;
  const Cardinal n = FTableRelationPeriodeNotationService->NumeroRelationPourPeriodeNotationEtService(0, ANumeroService);
  return n ? FTableRelationPeriodeNotationService->Lire(n)->Arrondi : TypeArrondi::PasDArrondi;
}

#define QUORVEL_REGLAGE_DE_PERIODE(Type, Operation, Champ, Defaut)                                         \
  Type TRequetesServiceNotation::Operation(const TypePeriodeNotationCalcul& APeriodeNotation,             \
                                           Cardinal ANumeroService) {                                     \
    const TypeRelationPeriodeNotationService* r = RelationDePeriode(APeriodeNotation, ANumeroService);    \
    return r ? r->Champ : Defaut;                                                                         \
  }
QUORVEL_REGLAGE_DE_PERIODE(TypeArrondi, ArrondiMoyenneEleveDuService, Arrondi, TypeArrondi::PasDArrondi)
QUORVEL_REGLAGE_DE_PERIODE(TypeArrondi, ArrondiMoyenneClasseGroupeDuService, ArrondiMoyClasseGroupe,
                           TypeArrondi::PasDArrondi)
QUORVEL_REGLAGE_DE_PERIODE(Word, CoefficientDuService, CoefficientService, Word{256})
QUORVEL_REGLAGE_DE_PERIODE(Word, CoefficientNoteHauteDuService, CoefficientNoteHaute, Word{256})
QUORVEL_REGLAGE_DE_PERIODE(Word, CoefficientNoteBasseDuService, CoefficientNoteBasse, Word{256})
QUORVEL_REGLAGE_DE_PERIODE(bool, UniquementNotesSupA10PourLeService, UniquementNotesSupA10, false)
#undef QUORVEL_REGLAGE_DE_PERIODE

}  // namespace model::queries
