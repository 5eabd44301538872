#include "formats/shared/NetTableQdr_EtiquetteCours.h"

#include "platform/Collation.h"
#include "platform/ContexteProcessus.h"

namespace formats::shared {

namespace mc = model::contracts;
namespace ms = model::shared;
using P = TypeProduitQuorvel;
using O = TypeOrigineCreationEtiquetteCours;
using GR = ms::TypeGenreRessource;

const std::vector<TEtiquetteStd>& EtiquettesStd() {
  static const std::vector<TEtiquetteStd> etiquettes = {
      {O::OCEC_Pre_AbsProfMotifAdmn, u"motif administratif", u"Abs administrative", u"Prof. absent", u"Prof. absent",
       u"AB"},
      {O::OCEC_Pre_AbsProfMotifPerso, u"motif personnel", u"Abs personnelle", u"Prof. absent", u"Prof. absent", u"AB"},
      {O::OCEC_Pre_AbsProfMotifAcc, u"motif accompagnateur", u"Accompagnement", u"Prof. absent", u"Prof. absent",
       u"AB"},
      {O::OCEC_Pre_AbsenceClasse, u"Absence de classe", u"Classe absente", u"Absente", u"Classe absente", u"AB"},
      {O::OCEC_Pre_AnnuleParConseil, u"Conseil de classe", u"Conseil de classe", u"Conseil de classe",
       u"Conseil de classe", u"CC"},
      {O::OCEC_Pre_Annule, u"Annulation de séance", u"Cours annulé", u"Cours annulé", u"Cours annulé", u"CA"},
      {O::OCEC_Pre_Deplace, u"Déplacement de séance", u"Cours déplacé", u"Cours déplacé", u"Cours déplacé", u"DP"},
      {O::OCEC_Pre_Exceptionnel, u"Création d'une séance", u"Exceptionnel", u"Exceptionnel", u"Exceptionnel", u"EX"},
      {O::OCEC_Pre_Maintenu, u"Maintien de séance", u"Cours maintenu", u"Cours maintenu", u"Cours maintenu", u"MN"},
      {O::OCEC_Pre_Modifie, u"Modification de séance", u"Cours modifié", u"Cours modifié", u"Cours modifié", u"MD"},
      {O::OCEC_Pre_Permanence, u"Permanence", u"Permanence", u"Permanence", u"Permanence", u"PM"},
      {O::OCEC_Pre_Remplacement, u"Remplacement", u"Remplacement", u"Remplacement", u"Remplacement", u"RP"},
      {O::OCEC_Pre_ATraiter, u"Autres", u"?", u"?", u"?", u"?"},
      {O::OCEC_Pre_Reporte, u"Reporté", u"Reporté", u"Reporté", u"Reporté", u"RT"},
      {O::OCEC_Pre_Report, u"Report", u"Report", u"Report", u"Report", u"RT"},
      {O::OCEC_Pre_ReservationSalle, u"Réservation de salle", u"Réservation de salle", u"Réservation de salle",
       u"Réservation de salle", u"RS"},
  };
  return etiquettes;
}

namespace {

// The nine keys of the old built-in labels, with the origin each stands
// for (OCEC_Utilisateur: the absence label, to delete).
const std::pair<const char16_t*, O> kClesAnciennes[] = {
    {u"WinEtiquetteCours_RS_EtiquetteCoursAbsence", O::OCEC_Utilisateur},
    {u"WinEtiquetteCours_RS_EtiquetteCoursAnnule", O::OCEC_Pre_Annule},
    {u"WinEtiquetteCours_RS_EtiquetteCoursATraiter", O::OCEC_Pre_ATraiter},
    {u"WinEtiquetteCours_RS_EtiquetteCoursMaintenu", O::OCEC_Pre_Maintenu},
    {u"WinEtiquetteCours_RS_EtiquetteCoursDeplace", O::OCEC_Pre_Deplace},
    {u"WinEtiquetteCours_RS_EtiquetteCoursRemplacement", O::OCEC_Pre_Remplacement},
    {u"WinEtiquetteCours_RS_EtiquetteCoursExceptionnel", O::OCEC_Pre_Exceptionnel},
    {u"WinEtiquetteCours_RS_EtiquetteCoursModifie", O::OCEC_Pre_Modifie},
    {u"WinEtiquetteCours_RS_EtiquetteCoursPermanence", O::OCEC_Pre_Permanence},
};

const TEtiquetteStd* EtiquetteStdDOrigine(O AOrigine) {
  for (const TEtiquetteStd& e : EtiquettesStd())
    if (e.Origine == AOrigine) return &e;
  return nullptr;
}

// The five texts of a built-in label over the row; the other wordings stay.
void AppliquerStd(const TEtiquetteStd& AEtiquette, TypeEtiquetteCours& AXi) {
  AXi.OrigineCreation = AEtiquette.Origine;
  AXi.Raison = AEtiquette.Raison;
  AXi.Code = AEtiquette.Code;
  AXi.Libelles[GR::Professeur] = AEtiquette.LibelleProfesseur;
  AXi.Libelles[GR::Classe] = AEtiquette.LibelleClasse;
  AXi.Libelles[GR::Salle] = AEtiquette.LibelleSalle;
}

}  // namespace

// ---- the per-process context ----

TContexteEtiquettesCours& TContexteEtiquettesCours::Courant() {
  static platform::EtatProcessus<TContexteEtiquettesCours> contexte("formats.shared.ContexteEtiquettesCours");
  return *contexte;
}

void TContexteEtiquettesCours::Reinitialiser() {
  FASupprimer.Vider();
  Traduction = nullptr;
}

std::optional<O> OrigineDeCleAncienne(const String& ALibelle) {
  if (ALibelle.empty()) return std::nullopt;  // an untranslated key matches nothing
  const auto& contexte = TContexteEtiquettesCours::Courant();
  for (const auto& [cle, origine] : kClesAnciennes)
    if (contexte.Texte(cle) == ALibelle) return origine;
  return std::nullopt;
}

TypeEtiquetteCours EtiquetteDepuisAncienne(Cardinal AIdent, const String& ALibelle, const String& ACode) {
  TypeEtiquetteCours r;
  r.Ident = AIdent;
  r.OrigineCreation = O::OCEC_Utilisateur;
  r.Raison = ALibelle;
  for (auto& l : r.Libelles.Elements) l = ALibelle;
  if (const auto origine = OrigineDeCleAncienne(ALibelle)) {
    if (const TEtiquetteStd* e = EtiquetteStdDOrigine(*origine)) AppliquerStd(*e, r);
    return r;  // the absence label keeps an empty code
  }
  r.Code = ACode;
  const String majuscules = platform::EnMajuscules(ALibelle);
  for (const TEtiquetteStd& e : EtiquettesStd())
    if (platform::EnMajuscules(e.Raison) == majuscules) {
      AppliquerStd(e, r);
      break;
    }
  return r;
}

void etiquette_cours::LibelleAncien(const TNetXiQdr&, const String& ALibelle, TypeEtiquetteCours& X,
                                    TRef<core::IErreur>&) {
  X = EtiquetteDepuisAncienne(X.Ident, ALibelle, X.Code);
}

// ---- ETIQUETTECOURS ----

void TNetEtiquetteCours::SupprimerAnciennesEtiquettesPreExistantesAvantMarvix(TBaseXi* ABaseXiQdr) {
  const auto service = ServiceRecense<mc::IServiceEtiquetteCours>(ABaseXiQdr);
  const auto numeros = TContexteEtiquettesCours::Courant().ASupprimer().VersTableau();
  if (!service || numeros.empty()) return;
  for (const Cardinal n : numeros) service->Supprimer(n);
}

void TGestionnaireArticlesInitiauxEtiquetteCours::GererArticlesPreExistants(bool AChercherSeulement) {
  auto* table = Table<ms::TXiEtiquetteCours>();
  if (!table) return;
  const auto service = Service<mc::IServiceEtiquetteCours>();
  for (const TEtiquetteStd& e : EtiquettesStd()) {
    Cardinal n = table->NumeroArticleDOrigineCreationSaufUtilisateur(e.Origine);
    if (n == 0) n = table->NumeroArticleDeRaison(e.Raison);
    if (n == 0 && !AChercherSeulement) {
      TypeEtiquetteCours modele;
      AppliquerStd(e, modele);
      n = CreerParService(service, [&](auto& s, Cardinal& c) {
        return s.CreerSurModele(CommeArticleContrat<mc::TypeEtiquetteCours>(modele), c);
      });
    } else if (n != 0 && !AChercherSeulement && table->Lire(n)->OrigineCreation != e.Origine) {
      TypeEtiquetteCours article = *table->Lire(n);
      article.OrigineCreation = e.Origine;
      ModifierParService(service, [&](auto& s) {
        return s.ModifierSurModele(n, CommeArticleContrat<mc::TypeEtiquetteCours>(article));
      });
    }
    table->Affecter_NumeroStd(n);
  }
}

void TGestionnaireArticlesInitiauxEtiquetteCoursAvantMarvix::GererArticlesPreExistants(bool AChercherSeulement) {
  if (auto* table = Table<ms::TXiEtiquetteCours>()) {
    auto& aSupprimer = TContexteEtiquettesCours::Courant().ASupprimer();
    for (const Cardinal n : *table) {
      const TypeEtiquetteCours* e = table->Lire(n);
      if (e->OrigineCreation == O::OCEC_Utilisateur && OrigineDeCleAncienne(e->Raison)) aSupprimer.Ajouter(n);
    }
  }
  TGestionnaireArticlesInitiauxEtiquetteCours::GererArticlesPreExistants(AChercherSeulement);
}

TypeClasseNetXi ClasseNetEtiquetteCours(P AProduit, const core::TypeVersion& AVersion) {
  static const std::vector<TRegleFormatQdr> regles = {
      RegleLue<TNetEtiquetteCoursVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantSurDe<4, 11>),
      RegleLue<TNetEtiquetteCoursZKTAvant1500>(P::Tzq_ZKT, &VersionAvantSurDe<4, 14, 0, 99>),
      RegleLue<TNetEtiquetteCoursAvantMarvix>(P::Tzq_ZKT, &VersionAvantSurDe<4, 16>),
      RegleLue<TNetEtiquetteCoursAvantMarvix>(P::Tzq_VELMARE, &VersionAvantSurDe<4, 12>)};
  return ClasseSelonRegles(AProduit, AVersion, regles, ClasseNetXi<TNetEtiquetteCours>());
}

objectdb::TNetXi* InstancierEtiquetteCours(TNetBaseQdr& B) {
  TContexteEtiquettesCours::Courant().ASupprimer().Vider();
  if (ClasseNetEtiquetteCours(B.GetProduitLu(), B.GetVersion()) != ClasseNetXi<TNetEtiquetteCours>())
    return InstancierSelon<ms::TXiEtiquetteCours, TGestionnaireArticlesInitiauxEtiquetteCoursAvantMarvix>(
        B, u"ETIQUETTECOURS", &ClasseNetEtiquetteCours);
  return InstancierSelon<ms::TXiEtiquetteCours, TGestionnaireArticlesInitiauxEtiquetteCours>(B, u"ETIQUETTECOURS",
                                                                                             &ClasseNetEtiquetteCours);
}

}  // namespace formats::shared
