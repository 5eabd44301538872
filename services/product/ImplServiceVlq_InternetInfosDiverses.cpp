#include "services/product/ImplServiceVlq_InternetInfosDiverses.h"

#include "business/people/VlqDroitsProfesseur.h"
#include "core/DictionnaireExtensions.h"
#include "model/schoollife/TableVlq_InternetInfosDiverses.h"
#include "model/schoollife/TableVlq_InternetRelationActualiteDocJointEtablissement.h"
#include "model/schoollife/TableVlq_InternetRelationActualitePublic.h"
#include "model/schoollife/TableVlq_InternetReponseQuest.h"
#include "model/shared/GestionUtilisateurConnecte.h"
#include "services/product/LignesContrats.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::product {

namespace sl = model::schoollife;
using sl::TypeInternetInfosDiverses;
using sl::TypeInternetReponseQuest;
using TRes = core::TRef<core::IResultat>;

namespace {

TTraceApplication& Trace() {
  static TTraceApplication trace = nullptr;
  return trace;
}

sl::TXiInternetInfosDiverses& Actualites(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiInternetInfosDiverses(); }
sl::TXiInternetReponseQuest& Reponses(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiInternetReponseQuest(); }

template <class F>
TRes Changer(objectdb::TBaseXi* ABase, Cardinal ANumero, F&& AChanger) {
  shared::ModifierArticle(Actualites(ABase), ANumero, std::forward<F>(AChanger));
  return {};
}

// The connected user's name when that user is a row of the users base.
core::String NomUtilisateurConnu() {
  const auto gestion = core::TSingletonDictionnaireExtensions::GetExtension<model::shared::IGestionUtilisateurConnecte>(
      model::shared::IGestionUtilisateurConnecte::IID);
  model::shared::TBaseXiUtilisateurs* base = business::people::BaseUtilisateurs();
  const Cardinal numero = gestion ? gestion->GetNumero() : 0;
  const auto* utilisateur = base && base->XiUtilisateur() && numero ? base->XiUtilisateur()->Lire(numero) : nullptr;
  return utilisateur ? utilisateur->NomUtilisateur : core::String();
}

// The answer set as the table stores it: the set's first 7 bytes. Its
// eighth byte holds positions 56 to 63, which no list entry has.
sl::TypeReponseEnumere ReponseEnumere(const mc::TypeDomaineHebdomadaire& AReponse) {
  const core::TypeDomaine& d = LigneDe<core::TypeDomaine>(AReponse);
  if (d.FEmpty != 0)
    throw core::EResultat(u"R\u00E9ponse au questionnaire : une r\u00E9ponse choisie est hors des positions 0 \u00E0 55");
  return sl::TypeReponseEnumere::DepuisOctets(d.FSemaines);
}

}  // namespace

void InstallerTraceApplication(TTraceApplication ATrace) { Trace() = ATrace; }

// --- the news items

TRes TServiceInternetInfosDiverses::CreerSurModele(const mc::TypeInternetInfosDiverses& AInternetInfosDiverses,
                                                   Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Actualites(FBaseXiVlq), LigneDe<TypeInternetInfosDiverses>(AInternetInfosDiverses));
  return {};
}

TRes TServiceInternetInfosDiverses::Creer(Cardinal ANumeroCategorie, Cardinal ANumeroEnumere, const core::String& ATitre,
                                          const core::String& ATitreQuestion, const core::String& ASignataire,
                                          TGenreReponse AGenreReponse, core::TDateTime ADateCreation,
                                          core::TDateTime ADateDePublicationDebut, core::TDateTime ADateDePublicationFin,
                                          bool AInfoPubliee, const core::String& ATexteQuestion, Cardinal ATailleReponse,
                                          Cardinal& ANumeroCree) {
  auto& b = BaseVlq(FBaseXiVlq);
  b.XiInternetCategorie()->VerifierReference(ANumeroCategorie, false);
  b.XiInternetEnumere()->VerifierReference(ANumeroEnumere, true);
  ANumeroCree = shared::CreerArticle(Actualites(FBaseXiVlq), [&](TypeInternetInfosDiverses& a) {
    a.NumeroCategorie = ANumeroCategorie;
    a.NumeroEnumere = ANumeroEnumere;
    a.Titre = ATitre;
    a.TitreQuestion = ATitreQuestion;
    a.Signataire = ASignataire;
    a.GenreReponse = shared::Enumere<sl::TypeGenreReponseInternetInfosDiverses>(AGenreReponse);
    a.DateCreation = ADateCreation;
    a.DateDePublicationDebut = ADateDePublicationDebut;
    a.DateDePublicationFin = ADateDePublicationFin;
    a.InfoPubliee = AInfoPubliee;
    a.TexteQuestion = ATexteQuestion;
    a.TailleReponse = ATailleReponse;
  });
  return {};
}

TRes TServiceInternetInfosDiverses::ModifierNumeroEnumere(Cardinal ANumero, Cardinal ANumeroEnumere) {
  BaseVlq(FBaseXiVlq).XiInternetEnumere()->VerifierReference(ANumeroEnumere, true);
  return Changer(FBaseXiVlq, ANumero, [&](TypeInternetInfosDiverses& a) { a.NumeroEnumere = ANumeroEnumere; });
}

TRes TServiceInternetInfosDiverses::ModifierTitre(Cardinal ANumero, const core::String& ATitre) {
  return Changer(FBaseXiVlq, ANumero, [&](TypeInternetInfosDiverses& a) { a.Titre = ATitre; });
}

TRes TServiceInternetInfosDiverses::ModifierTitreQuestion(Cardinal ANumero, const core::String& ATitreQuestion) {
  return Changer(FBaseXiVlq, ANumero, [&](TypeInternetInfosDiverses& a) { a.TitreQuestion = ATitreQuestion; });
}

TRes TServiceInternetInfosDiverses::ModifierTexteQuestion(Cardinal ANumero, const core::String& ATexteQuestion) {
  return Changer(FBaseXiVlq, ANumero, [&](TypeInternetInfosDiverses& a) { a.TexteQuestion = ATexteQuestion; });
}

TRes TServiceInternetInfosDiverses::ModifierSignataire(Cardinal ANumero, const core::String& ASignataire) {
  return Changer(FBaseXiVlq, ANumero, [&](TypeInternetInfosDiverses& a) { a.Signataire = ASignataire; });
}

TRes TServiceInternetInfosDiverses::ModifierGenreReponse(Cardinal ANumero, TGenreReponse AGenreReponse) {
  return Changer(FBaseXiVlq, ANumero, [&](TypeInternetInfosDiverses& a) {
    a.GenreReponse = shared::Enumere<sl::TypeGenreReponseInternetInfosDiverses>(AGenreReponse);
  });
}

TRes TServiceInternetInfosDiverses::ModifierDateDePublicationDebut(Cardinal ANumero, core::TDateTime ADate) {
  return Changer(FBaseXiVlq, ANumero, [&](TypeInternetInfosDiverses& a) { a.DateDePublicationDebut = ADate; });
}

TRes TServiceInternetInfosDiverses::ModifierDateDePublicationFin(Cardinal ANumero, core::TDateTime ADate) {
  return Changer(FBaseXiVlq, ANumero, [&](TypeInternetInfosDiverses& a) { a.DateDePublicationFin = ADate; });
}

TRes TServiceInternetInfosDiverses::ModifierInfoPubliee(Cardinal ANumero, bool AInfoPubliee) {
  return Changer(FBaseXiVlq, ANumero, [&](TypeInternetInfosDiverses& a) { a.InfoPubliee = AInfoPubliee; });
}

TRes TServiceInternetInfosDiverses::ModifierTailleReponse(Cardinal ANumero, Cardinal ATailleReponse) {
  return Changer(FBaseXiVlq, ANumero, [&](TypeInternetInfosDiverses& a) { a.TailleReponse = ATailleReponse; });
}

TRes TServiceInternetInfosDiverses::ModifierNumeroCategorieInternetActualite(Cardinal ANumero,
                                                                             Cardinal ANumeroCategorie) {
  BaseVlq(FBaseXiVlq).XiInternetCategorie()->VerifierReference(ANumeroCategorie, false);
  return Changer(FBaseXiVlq, ANumero, [&](TypeInternetInfosDiverses& a) { a.NumeroCategorie = ANumeroCategorie; });
}

TRes TServiceInternetInfosDiverses::ModifierListePublics(Cardinal ANumero, const mc::TypeListeInternetPublics& AListe) {
  return Changer(FBaseXiVlq, ANumero, [&](TypeInternetInfosDiverses& a) {
    a.ListePublics = LigneDe<model::shared::TypeListeInternetPublics>(AListe);
  });
}

TRes TServiceInternetInfosDiverses::Supprimer(Cardinal ANumero) {
  auto& b = BaseVlq(FBaseXiVlq);
  const TypeInternetInfosDiverses actualite = Actualites(FBaseXiVlq).Get(ANumero);
  shared::EnTransaction(*this, [&] {
    core::String ligne = u"Supprimer actualit\u00E9 : " + actualite.Titre;
    if (const core::String nom = NomUtilisateurConnu(); !nom.empty()) ligne += u" - " + nom;
    if (const TTraceApplication trace = Trace()) trace(u"SaisieHttp", ligne);
    // A refusal below shows when the item is found still referenced.
    const auto ignorer = [](const TRes& r) { core::IgnorerResultat(r, u"the item's deletion checks its references"); };
    shared::Cascade<mc::IServiceInternetRelationActualitePublic>(
        *FListeProxies, b.XiInternetRelationActualitePublic()->NumerosArticlesDInternetActualiteNumero(ANumero),
        [&](auto& s, const core::TCardinalDynArray& t) { ignorer(s.SupprimerTableauRelations(t, shared::kAnnulerSiErreur)); });
    shared::Cascade<mc::IServiceInternetRelationActualiteDocJointEtablissement>(
        *FListeProxies,
        b.XiInternetRelationActualiteDocJointEtablissement()->NumerosArticlesDInternetActualiteNumero(ANumero),
        [&](auto& s, const core::TCardinalDynArray& t) { ignorer(s.SupprimerTableau(t, shared::kAnnulerSiErreur)); });
    shared::CascadeParArticle<mc::IServiceInternetReponseQuest>(
        *FListeProxies, Reponses(FBaseXiVlq).NumerosArticlesDInternetInfosDiversesNumero(ANumero),
        [&](auto& s, Cardinal n) { ignorer(s.Supprimer(n)); });
    Actualites(FBaseXiVlq).DetruireCS(ANumero);
  });
  return {};
}

// --- the answers

TRes TServiceInternetReponseQuest::CreerSurModele(const mc::TypeInternetReponseQuest& AInternetReponseQuest,
                                                  Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Reponses(FBaseXiVlq), LigneDe<TypeInternetReponseQuest>(AInternetReponseQuest));
  return {};
}

TRes TServiceInternetReponseQuest::Creer(Cardinal ANumeroInternetInfosDiverses, Cardinal ANumeroEleve,
                                         core::TDateTime ADateReponse, const mc::TypeDomaineHebdomadaire& AReponseEnumere,
                                         const core::String& ATexteReponse, bool AReponseSurInternet,
                                         Cardinal& ANumeroCree) {
  const sl::TypeReponseEnumere choix = ReponseEnumere(AReponseEnumere);
  auto& b = BaseVlq(FBaseXiVlq);
  b.XiInternetInfosDiverses()->VerifierReference(ANumeroInternetInfosDiverses, false);
  b.XiEleve()->VerifierReference(ANumeroEleve, false);
  ANumeroCree = shared::CreerArticle(Reponses(FBaseXiVlq), [&](TypeInternetReponseQuest& r) {
    r.NumeroInternetInfosDiverses = ANumeroInternetInfosDiverses;
    r.NumeroEleve = ANumeroEleve;
    r.DateReponse = ADateReponse;
    r.ReponseEnumere = choix;
    r.TexteReponse = ATexteReponse;
    r.ReponseSurInternet = AReponseSurInternet;
  });
  return {};
}

TRes TServiceInternetReponseQuest::ModifierTexteReponse(Cardinal ANumero, const core::String& ATexteReponse) {
  shared::ModifierArticle(Reponses(FBaseXiVlq), ANumero, [&](TypeInternetReponseQuest& r) { r.TexteReponse = ATexteReponse; });
  return {};
}

TRes TServiceInternetReponseQuest::ModifierReponseSurInternet(Cardinal ANumero, bool AReponseSurInternet) {
  shared::ModifierArticle(Reponses(FBaseXiVlq), ANumero,
                          [&](TypeInternetReponseQuest& r) { r.ReponseSurInternet = AReponseSurInternet; });
  return {};
}

TRes TServiceInternetReponseQuest::ModifierReponseEnumere(Cardinal ANumero,
                                                          const mc::TypeDomaineHebdomadaire& AReponseEnumere) {
  const sl::TypeReponseEnumere choix = ReponseEnumere(AReponseEnumere);
  shared::ModifierArticle(Reponses(FBaseXiVlq), ANumero, [&](TypeInternetReponseQuest& r) { r.ReponseEnumere = choix; });
  return {};
}

TRes TServiceInternetReponseQuest::ModifierDateReponse(Cardinal ANumero, core::TDateTime ADateReponse) {
  shared::ModifierArticle(Reponses(FBaseXiVlq), ANumero, [&](TypeInternetReponseQuest& r) { r.DateReponse = ADateReponse; });
  return {};
}

TRes TServiceInternetReponseQuest::Supprimer(Cardinal ANumero) {
  auto& reponses = Reponses(FBaseXiVlq);
  static_cast<void>(reponses.Get(ANumero));  // the row must exist
  reponses.DetruireCS(ANumero);
  return {};
}

TRes TServiceInternetReponseQuest::SupprimerTableau(const core::TCardinalDynArray& ATableauReponses,
                                                    objectdb::TypeOptionOperationTableau AOption) {
  return shared::SupprimerTableau(Reponses(FBaseXiVlq), ATableauReponses, AOption,
                                  [this](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product
