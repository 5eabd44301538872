#include "business/assessment/VlqDevoir.h"

#include "business/assessment/ServiceVlq_Devoir.h"
#include "business/assessment/ServiceVlq_RelationDevoirService.h"
#include "business/assessment/ServiceVlq_RelationProfMetaMatiere.h"
#include "business/assessment/VlqCalcul.h"
#include "business/assessment/VlqRelationDevoirService.h"
#include "business/assessment/VlqRelationProfMetaMatiere.h"
#include "business/assessment/VlqService.h"
#include "core/Resultat.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationProfMetaMatiere.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/queries/BaseXiVlq.h"
#include "objectdb/NetBase.h"
#include "platform/Horloge.h"

namespace business::assessment {

namespace {

using model::assessment::TypeGenrePeriodeNotation;
using model::assessment::TypeRelationProfMetaMatiere;

const TBaseVlq& B() { return BaseVlq(); }

const TypeDevoir* Ligne(Cardinal ANumero) {
  auto* devoirs = B().Devoirs;
  return devoirs ? devoirs->Lire(ANumero) : nullptr;
}

Cardinal NumeroDeCreation(model::assessment::TXiDevoir* ADevoirs, const TypeDevoir& ADevoir) {
  if (!ADevoirs) return 0;
  auto* index = ADevoirs->IndexParDateCreationEtService();
  const Cardinal n = index->NumeroDuRang(index->RangArticle(&ADevoir, 0, 2));
  const TypeDevoir* r = ADevoirs->Lire(n);
  return r && r->DateCreation == ADevoir.DateCreation ? n : 0;
}

String DeuxChiffres(int AValeur) {
  const char16_t c[2] = {char16_t(u'0' + AValeur / 10 % 10), char16_t(u'0' + AValeur % 10)};
  return String(c, 2);
}

// The first standard period of the kind: semesters, the year, else the
// first trimester.
Cardinal PremierePeriodeStandard(model::params::TypeGenreNotation AGenre) {
  const auto* periodes = B().PeriodesNotation;
  if (!periodes) return 0;
  switch (AGenre) {
    case model::params::TypeGenreNotation::Semestrielle:
      return periodes->GetPeriodeStd(TypeGenrePeriodeNotation::pnSemestre1);
    case model::params::TypeGenreNotation::Annuelle:
      return periodes->GetPeriodeStd(TypeGenrePeriodeNotation::pnAnnuelle);
    default:
      return periodes->GetPeriodeStd(TypeGenrePeriodeNotation::pnTrimestre1);
  }
}

// A sum holding c x old gets c x new instead.
Cardinal Remplacer(Cardinal ASomme, TypeNote ACoefficient, TypeNote AAncien, TypeNote ANouveau) {
  return AdditionnerNotesLongues(SoustraireNotesLongues(ASomme, MultiplierNotes(ACoefficient, AAncien)),
                                 MultiplierNotes(ACoefficient, ANouveau));
}

void CorrigerDevoirCourant(bool AEffacerModificationClient) {
  const TBaseVlq& b = B();
  auto* devoirs = b.Devoirs;
  auto* services = b.Services;
  const Cardinal devoir = devoirs->NumArticleCourant;
  const bool serviceExiste = services->Lire(devoirs->ArticleCourant.NumeroService) != nullptr;
  // The service table then on the first service a link leads to.
  const bool lienExiste = PositionnerServiceDuDevoirCourant();
  if (!serviceExiste || !lienExiste) {
    if (lienExiste) {
      const Cardinal lie = services->NumArticleCourant;
      ModifierNumeroServiceDevoirCourant(services->ArticleCourant.NumeroGroupe != 0 ? services->GetNumeroPere(lie)
                                                                                   : lie);
    } else if (SupprimerDevoirCourant()) {
      return;
    }
  }
  const TypeDevoir* d = devoirs->Lire(devoir);
  if (!d || !services->AccederParNumero(d->NumeroService)) return;
  Cardinal donnees = devoir;
  if (services->ArticleCourant.NumeroClasse != 0)
    RattacherDevoirAuServiceCourant(&donnees);
  else
    ParcourirSousServicesDuServiceCourant([&] { return RattacherDevoirAuServiceCourant(&donnees); });
  if (AEffacerModificationClient && devoirs->AccederParNumero(devoir)) EffacerModificationClientDevoirCourant();
}

// The assignments of each service a walk over services visits, every
// option off.
template <class F>
bool DevoirsDesServices(const TRappelParcours& ARappel, bool ASansDedoublonnage, F&& AParcourirServices) {
  return AParcourirServices([&] {
    return ParcourirDevoirsDuService(ARappel, false, false, ASansDedoublonnage, false, false, nullptr);
  });
}

}  // namespace

Cardinal TDevoir::GetArticleNumero(const TypeDevoir& ADevoir) { return NumeroDeCreation(B().Devoirs, ADevoir); }

Cardinal TDevoir::GetArticleNumero(Cardinal ARangBase, const TypeDevoir& ADevoir) {
  model::queries::TBaseXiVlq* base = model::queries::TContexteBaseCourante::BaseDeRang(ARangBase);
  return NumeroDeCreation(base ? base->XiDevoir() : nullptr, ADevoir);
}

bool TDevoir::NotationClotureePourLeDevoirNumero(Cardinal ANumero) {
  return (EtatVerrouillageDevoir(ANumero) & kDevoirDansPeriodeCloturee) != 0;
}

bool TDevoir::DevoirNumeroModifieDansBrisquet(Cardinal ANumero) {
  const TypeDevoir* d = Ligne(ANumero);
  return d && d->ModificationClient;
}

void TDevoir::ListeDevoirsDeLaPeriodeActive(TCardinalDynArray& AListe) {
  AListe.clear();
  auto* devoirs = B().Devoirs;
  if (!devoirs) return;
  ParcourirDevoirs([&] {
    if (devoirs->ArticleCourant.EstExtraitPeriode) AListe.push_back(devoirs->NumArticleCourant);
    return false;
  });
}

void TDevoir::ListeServicesSansRelationsDevoirServiceAvecDevoirNumero(Cardinal ANumeroDevoir,
                                                                       TCardinalDynArray& AListe) {
  AListe.clear();
  const TBaseVlq& b = B();
  if (!b.Devoirs || !b.Services) return;
  const TypeDevoir d = b.Devoirs->Get(ANumeroDevoir);
  const auto sansLien = [&](Cardinal s) {
    if (!TRelationDevoirService::Existe(ANumeroDevoir, s)) AListe.push_back(s);
  };
  if (b.Services->Lire(d.NumeroService) && b.Services->EstEnGroupeEntier(d.NumeroService)) {
    TCardinalDynArray fils;
    GetNumerosServicesFilsDuServiceNumero(d.NumeroService, false, fils);
    for (Cardinal s : fils) sansLien(s);
  } else {
    sansLien(d.NumeroService);
  }
}

bool TDevoir::LieAuUnServiceFilsDuServiceNumero(Cardinal ANumeroDevoir, Cardinal ANumeroService) {
  const TBaseVlq& b = B();
  if (!b.RelationsDevoirService || !b.Services || ANumeroService == 0) return false;
  for (Cardinal s : b.RelationsDevoirService->NumerosServicesDeDevoirNumero(ANumeroDevoir))
    if (s != ANumeroService && b.Services->GetNumeroPere(s) == ANumeroService) return true;
  return false;
}

String TDevoir::StrBareme(Cardinal ANumero) {
  const TypeDevoir* d = Ligne(ANumero);
  return d ? u"/" + CoefficientEnChaine(d->Bareme, false) : String();
}

String TDevoir::StrDateCreation(Cardinal ANumero) {
  const TypeDevoir* d = Ligne(ANumero);
  if (!d || static_cast<long long>(d->DateCreation) <= 0) return {};
  int annee = 0, mois = 0, jour = 0, heure = 0, minute = 0, seconde = 0, ms = 0;
  platform::DecoderDate(d->DateCreation, annee, mois, jour);
  platform::DecoderHeure(d->DateCreation, heure, minute, seconde, ms);
  return DeuxChiffres(jour) + u"/" + DeuxChiffres(mois) + u"/" + DeuxChiffres(annee % 100) + u" à " +
         DeuxChiffres(heure) + u":" + DeuxChiffres(minute);
}

String TDevoir::StrInformations(Cardinal ANumero) {
  const TypeDevoir* d = Ligne(ANumero);
  if (!d) return core::FormaterMessage(u"Le devoir numéro %d n'existe plus", {core::Int64(ANumero)});
  String service;
  StrServiceNumero(d->NumeroService, service);
  return core::FormaterMessage(u"Ident = %d > Service = %s > Créé le = %s",
                               {core::Int64(d->Ident), service, StrDateCreation(ANumero)});
}

bool AccederAuDevoirDIdent(Cardinal AIdent) {
  auto* devoirs = B().Devoirs;
  const Cardinal n = devoirs && AIdent != 0 ? devoirs->IdentEnNumero(AIdent) : 0;
  return n != 0 && devoirs->AccederParNumero(n);
}

Cardinal NumeroDevoirDIdent(Cardinal AIdent) {
  auto* devoirs = B().Devoirs;
  return devoirs && AIdent != 0 ? devoirs->IdentEnNumero(AIdent) : 0;
}

Cardinal IdentDuDevoirNumero(Cardinal ANumero) {
  const TypeDevoir* d = Ligne(ANumero);
  return d ? d->Ident : 0;
}

bool DevoirCourantModifieDansBrisquet() {
  auto* devoirs = B().Devoirs;
  return devoirs && devoirs->NumArticleCourant != 0 && devoirs->ArticleCourant.ModificationClient;
}

void EffacerModificationClientDevoirCourant() {
  if (DevoirCourantModifieDansBrisquet()) ModifierModificationClientDevoirCourant(false);
}

Cardinal NumeroRelationProfMetaMatiereExistanteDuDevoir(Cardinal ANumero) {
  const TBaseVlq& b = B();
  const TypeDevoir* d = Ligne(ANumero);
  if (!d || !b.Services || !b.RelationsProfMetaMatiere || !b.Services->Lire(d->NumeroService)) return 0;
  const Cardinal service = d->NumeroService;
  return b.RelationsProfMetaMatiere->NumeroArticleDeMetaMatiereNiveauEtProfesseur(
      NumeroMetaMatiereDuServiceNumero(service), NumeroNiveauDuServiceNumero(service),
      b.Services->GetNumeroProfesseur(service));
}

void CalculerMoyenneEtEcartsDuDevoir(Cardinal ANumero) {
  const TBaseVlq& b = B();
  const TypeDevoir* ligne = Ligne(ANumero);
  // Without the grades the figures would be wiped, not recomputed.
  const auto ajouterNotes = TestsDevoirs().AjouterNotesDuDevoirCourant;
  if (!ligne || !ajouterNotes) return;
  const TypeDevoir ancien = *ligne;
  TypeTableauDeNotes serie;
  InitialiserTableauDeNotes(serie);
  {
    TSauvegardeCurseur sauve(b.Devoirs);
    b.Devoirs->AccederParNumero(ANumero);
    ajouterNotes(serie);
  }
  TypeDevoir nouveau = ancien;
  nouveau.Moyenne = CalculerMoyenne(serie, false, ConstruireNote(1, 0), ConstruireNote(1, 0), TypeArrondi::PasDArrondi);
  CalculerEcartsMoyens(serie, nouveau.EcartSup, nouveau.EcartInf, nouveau.Moyenne, TypeArrondi::PasDArrondi);
  ModifierDevoir(ANumero, nouveau);
  ViderTableauDeNotes(serie);
  const bool avant = EstUneNote(ancien.Moyenne), apres = EstUneNote(nouveau.Moyenne);
  if (!avant && !apres) return;
  if (ancien.Moyenne == nouveau.Moyenne && ancien.EcartSup == nouveau.EcartSup && ancien.EcartInf == nouveau.EcartInf)
    return;
  const Cardinal n = NumeroRelationProfMetaMatiereExistanteDuDevoir(ANumero);
  if (n == 0) return;
  TypeRelationProfMetaMatiere r = b.RelationsProfMetaMatiere->Get(n);
  const TypeNote c = ancien.Coefficient;
  if (!avant) {
    AjouterDevoirAuxSommes(r, nouveau);
  } else if (!apres) {
    if (r.Coefficients == c) {
      r.Moyennes = r.EcartsSup = r.EcartsInf = r.Coefficients = 0;
    } else {
      r.Moyennes = SoustraireNotesLongues(r.Moyennes, MultiplierNotes(c, ancien.Moyenne));
      r.EcartsSup = SoustraireNotesLongues(r.EcartsSup, MultiplierNotes(c, ancien.EcartSup));
      r.EcartsInf = SoustraireNotesLongues(r.EcartsInf, MultiplierNotes(c, ancien.EcartInf));
      r.Coefficients = SoustraireNotesLongues(r.Coefficients, c);
    }
  } else if (r.Coefficients == c) {
    r.Moyennes = MultiplierNotes(c, nouveau.Moyenne);
    r.EcartsSup = MultiplierNotes(c, nouveau.EcartSup);
    r.EcartsInf = MultiplierNotes(c, nouveau.EcartInf);
  } else {
    r.Moyennes = Remplacer(r.Moyennes, c, ancien.Moyenne, nouveau.Moyenne);
    r.EcartsSup = Remplacer(r.EcartsSup, c, ancien.EcartSup, nouveau.EcartSup);
    r.EcartsInf = Remplacer(r.EcartsInf, c, ancien.EcartInf, nouveau.EcartInf);
  }
  ModifierRelationProfMetaMatiere(n, r);
}

void AjouterDevoirAuxStatistiquesProfMetaMatiere(Cardinal ANumero) {
  const Cardinal n = NumeroRelationProfMetaMatiereExistanteDuDevoir(ANumero);
  const TypeDevoir* d = Ligne(ANumero);
  if (n == 0 || !d || !EstUneNote(d->Moyenne)) return;
  TypeRelationProfMetaMatiere r = B().RelationsProfMetaMatiere->Get(n);
  AjouterDevoirAuxSommes(r, *d);
  ModifierRelationProfMetaMatiere(n, r);
}

void RecalculerStatistiquesDesDevoirsDuProfesseur(Cardinal ANumeroProfesseur) {
  auto* devoirs = B().Devoirs;
  if (!devoirs) return;
  ParcourirServicesDuProfesseurNumero(
      [&] {
        return ParcourirDevoirsDuService(
            [&] {
              AjouterDevoirAuxStatistiquesProfMetaMatiere(devoirs->NumArticleCourant);
              return false;
            },
            false, false, false, false, false, nullptr);
      },
      ANumeroProfesseur);
}

bool RattacherDevoirAuServiceCourant(void* ADonnees) {
  const TBaseVlq& b = B();
  const Cardinal devoir = *static_cast<const Cardinal*>(ADonnees);
  if (!b.Services || b.Services->NumArticleCourant == 0) return false;
  const Cardinal service = b.Services->NumArticleCourant;
  if (TRelationDevoirService::Existe(devoir, service)) return false;
  if (TDevoir::LieAuUnServiceFilsDuServiceNumero(devoir, service)) {
    ModifierNumeroServiceDevoir(devoir, service);
    return false;
  }
  const auto* classe = b.Classes ? b.Classes->Lire(b.Services->ArticleCourant.NumeroClasse) : nullptr;
  const Cardinal periode =
      PremierePeriodeStandard(classe ? classe->GenreNotation : model::params::TypeGenreNotation::Aucun);
  TSauvegardeCurseur sauve(b.RelationsDevoirService);
  AffecterDevoirAuService(devoir, service, periode, 0);
  return false;
}

void CorrigerDevoirs(bool AEffacerModificationClient) {
  const TBaseVlq& b = B();
  if (!b.Devoirs || !b.Services || !b.RelationsDevoirService) return;
  TSauvegardeCurseur sauve(b.Services);
  ParcourirDevoirs([&] {
    CorrigerDevoirCourant(AEffacerModificationClient);
    return false;
  });
}

void CorrigerDevoirsApresChargement() {
  if (B().NetBase && B().NetBase->EnConversion()) CorrigerDevoirs(false);
}

void VerifierDevoirs(bool AAvecRecalcul) {
  const TBaseVlq& b = B();
  if (!b.Devoirs || !b.Services || !b.RelationsDevoirService) return;
  TSauvegardeCurseur sauve(b.Services);
  ParcourirDevoirs([&] {
    const Cardinal devoir = b.Devoirs->NumArticleCourant;
    CorrigerDevoirCourant(false);
    if (AAvecRecalcul && b.Devoirs->Lire(devoir)) CalculerMoyenneEtEcartsDuDevoir(devoir);
    return false;
  });
}

bool ParcourirDevoirs(const TRappelParcours& ARappel) { return ParcourirTable(B().Devoirs, ARappel); }

bool ParcourirDevoirsDeLaClasseCourante(const TRappelParcours& ARappel, bool ASansDedoublonnage) {
  return DevoirsDesServices(ARappel, ASansDedoublonnage,
                            [](const TRappelParcours& R) { return ParcourirServicesDeLaClasseCourante(R, true); });
}

bool ParcourirDevoirsDuProfesseurCourant(const TRappelParcours& ARappel) {
  return DevoirsDesServices(ARappel, false,
                            [](const TRappelParcours& R) { return ParcourirServicesDuProfesseurCourant(R); });
}

}  // namespace business::assessment
