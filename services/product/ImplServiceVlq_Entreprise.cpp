#include "services/product/ImplServiceVlq_Entreprise.h"

#include "model/schoollife/TableVlq_Entreprise.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"
#include "model/schoollife/TableVlq_OffreDeStage.h"
#include "model/schoollife/TableVlq_Stage.h"
#include "model/schoollife/TableVlq_TypeDeStage.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_DomaineProfessionnel.h"
#include "model/shared/TableQdr_FonctionEntreprise.h"
#include "model/shared/TableQdr_Pays.h"
#include "model/shared/TableQdr_SujetDeStage.h"
#include "model/shared/Type_GenreIndividuMessage.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace sl = model::schoollife;
using shared::Cascade;
using shared::kAnnulerSiErreur;
using shared::kSupprimerTableau;
using TypeEntreprise = sl::TypeEntreprise;

namespace {

sl::TXiEntreprise& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiEntreprise(); }
sl::TXiOffreDeStage& Offres(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiOffreDeStage(); }

using core::String;

// A text field of the company, written as is.
core::TRef<core::IResultat> Champ(objectdb::TBaseXi* ABase, Cardinal ANumero, String TypeEntreprise::*AChamp,
                                  const String& AValeur) {
  shared::ModifierArticle(Table(ABase), ANumero, [&](TypeEntreprise& e) { e.*AChamp = AValeur; });
  return {};
}
// The same after the modifiability check.
core::TRef<core::IResultat> ChampModifiable(objectdb::TBaseXi* ABase, Cardinal ANumero, String TypeEntreprise::*AChamp,
                                            const String& AValeur) {
  shared::ModifierArticleModifiable(Table(ABase), ANumero, [&](TypeEntreprise& e) { e.*AChamp = AValeur; });
  return {};
}
// A reference of the company, 0 allowed, checked before the row is read.
core::TRef<core::IResultat> Reference(objectdb::TBaseXi* ABase, Cardinal ANumero, objectdb::TXiClientServeur_& ACible,
                                      Cardinal TypeEntreprise::*AChamp, Cardinal AValeur) {
  ACible.VerifierReference(AValeur, true);
  shared::ModifierArticle(Table(ABase), ANumero, [&](TypeEntreprise& e) { e.*AChamp = AValeur; });
  return {};
}

}  // namespace

// --- companies

TServiceEntreprise::TResultat TServiceEntreprise::CreerSurModele(const mc::TypeEntreprise& AEntreprise,
                                                                 Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<TypeEntreprise>(AEntreprise));
  return {};
}

TServiceEntreprise::TResultat TServiceEntreprise::Creer(S ARaisonSociale, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](TypeEntreprise& e) { e.RaisonSociale = ARaisonSociale; });
  return {};
}

TServiceEntreprise::TResultat TServiceEntreprise::Modifier(Cardinal ANumeroEntreprise,
                                                           const mc::TypeEntreprise& AEntreprise) {
  shared::ModifierEnregistrement(Table(FBaseXiVlq), ANumeroEntreprise, LigneDe<TypeEntreprise>(AEntreprise));
  return {};
}

TServiceEntreprise::TResultat TServiceEntreprise::ModifierAdresse1(Cardinal N, S A) {
  return Champ(FBaseXiVlq, N, &TypeEntreprise::Adresse1, A);
}
TServiceEntreprise::TResultat TServiceEntreprise::ModifierAdresse2(Cardinal N, S A) {
  return Champ(FBaseXiVlq, N, &TypeEntreprise::Adresse2, A);
}
TServiceEntreprise::TResultat TServiceEntreprise::ModifierAdresse3(Cardinal N, S A) {
  return Champ(FBaseXiVlq, N, &TypeEntreprise::Adresse3, A);
}
TServiceEntreprise::TResultat TServiceEntreprise::ModifierAdresse4(Cardinal N, S A) {
  return Champ(FBaseXiVlq, N, &TypeEntreprise::Adresse4, A);
}
TServiceEntreprise::TResultat TServiceEntreprise::ModifierCodePostal(Cardinal N, S A) {
  return Champ(FBaseXiVlq, N, &TypeEntreprise::CodePostal, A);
}
TServiceEntreprise::TResultat TServiceEntreprise::ModifierVille(Cardinal N, S A) {
  return Champ(FBaseXiVlq, N, &TypeEntreprise::Ville, A);
}
TServiceEntreprise::TResultat TServiceEntreprise::ModifierPays(Cardinal N, Cardinal ANumeroPays) {
  return Reference(FBaseXiVlq, N, *BaseVlq(FBaseXiVlq).XiPays(), &TypeEntreprise::NumeroPays, ANumeroPays);
}
TServiceEntreprise::TResultat TServiceEntreprise::ModifierTelFixe(Cardinal N, S A) {
  return Champ(FBaseXiVlq, N, &TypeEntreprise::TelephoneFixe, A);
}
TServiceEntreprise::TResultat TServiceEntreprise::ModifierNumeroFax(Cardinal N, S A) {
  return Champ(FBaseXiVlq, N, &TypeEntreprise::NumeroFax, A);
}
TServiceEntreprise::TResultat TServiceEntreprise::ModifierDomaineProfessionnel(Cardinal N, Cardinal ADomaine) {
  return Reference(FBaseXiVlq, N, *BaseVlq(FBaseXiVlq).XiDomaineProfessionnel(),
                   &TypeEntreprise::NumeroDomaineProfessionnel, ADomaine);
}
TServiceEntreprise::TResultat TServiceEntreprise::ModifierCiviliteResponsable(Cardinal N, Cardinal ANumeroCivilite) {
  return Reference(FBaseXiVlq, N, *BaseVlq(FBaseXiVlq).XiCivilite(), &TypeEntreprise::NumeroCiviliteResponsable,
                   ANumeroCivilite);
}
TServiceEntreprise::TResultat TServiceEntreprise::ModifierNomResponsable(Cardinal N, S A) {
  return Champ(FBaseXiVlq, N, &TypeEntreprise::NomResponsable, A);
}
TServiceEntreprise::TResultat TServiceEntreprise::ModifierPrenomResponsable(Cardinal N, S A) {
  return Champ(FBaseXiVlq, N, &TypeEntreprise::PrenomResponsable, A);
}
TServiceEntreprise::TResultat TServiceEntreprise::ModifierFonctionResponsable(Cardinal N, Cardinal ANumeroFonction) {
  return Reference(FBaseXiVlq, N, *BaseVlq(FBaseXiVlq).XiFonctionEntreprise(),
                   &TypeEntreprise::NumeroFonctionResponsable, ANumeroFonction);
}
TServiceEntreprise::TResultat TServiceEntreprise::ModifierTelFixeResponsable(Cardinal N, S A) {
  return Champ(FBaseXiVlq, N, &TypeEntreprise::TelephoneFixeResponsable, A);
}
TServiceEntreprise::TResultat TServiceEntreprise::ModifierNumeroFaxResponsable(Cardinal N, S A) {
  return Champ(FBaseXiVlq, N, &TypeEntreprise::NumeroFaxResponsable, A);
}
TServiceEntreprise::TResultat TServiceEntreprise::ModifierEMailResponsable(Cardinal N, S A) {
  return ChampModifiable(FBaseXiVlq, N, &TypeEntreprise::EmailResponsable, A);
}
TServiceEntreprise::TResultat TServiceEntreprise::ModifierRaisonSociale(Cardinal N, S A) {
  return Champ(FBaseXiVlq, N, &TypeEntreprise::RaisonSociale, A);
}
TServiceEntreprise::TResultat TServiceEntreprise::ModifierNoSIRET(Cardinal N, S A) {
  return ChampModifiable(FBaseXiVlq, N, &TypeEntreprise::NoSIRET, A);
}
TServiceEntreprise::TResultat TServiceEntreprise::ModifierNoURSSAF(Cardinal N, S A) {
  return ChampModifiable(FBaseXiVlq, N, &TypeEntreprise::NoURSSAF, A);
}
TServiceEntreprise::TResultat TServiceEntreprise::ModifierCommentaire(Cardinal N, S A) {
  return ChampModifiable(FBaseXiVlq, N, &TypeEntreprise::Commentaire, A);
}

// Offers, internships, tutors, then the letters' and SMS' contact, then the
// company; the cascaded results are not read, a raise aborts everything.
TServiceEntreprise::TResultat TServiceEntreprise::Supprimer(Cardinal ANumeroEntreprise) {
  const Cardinal n = ANumeroEntreprise;
  auto& b = BaseVlq(FBaseXiVlq);
  sl::TXiEntreprise& t = Table(FBaseXiVlq);
  t.VerifierReference(n, false);
  shared::EnTransaction(*this, [&] {
    const auto& l = *FListeProxies;
    Cascade<mc::IServiceOffreDeStage>(l, b.XiOffreDeStage()->NumerosArticlesDEntrepriseNumero(n), kSupprimerTableau);
    Cascade<mc::IServiceStage>(l, b.XiStage()->NumerosArticlesDEntrepriseNumero(n), kSupprimerTableau);
    Cascade<mc::IServiceMaitreDeStage>(l, b.XiMaitreDeStage()->NumerosArticlesDEntrepriseNumero(n), kSupprimerTableau);
    constexpr auto kGenre = model::shared::TypeGenreIndividuMessage::GIM_RespEntreprise;
    mc::Acceder<mc::IServiceLettreEnvoyeeQdr>(l)->GererSuppressionCibleOuDestinataire(kGenre, n);
    mc::Acceder<mc::IServiceSMSEnvoyeQdr>(l)->GererSuppressionCibleOuDestinataire(kGenre, n);
    t.DetruireCS(n);
  });
  return {};
}

TServiceEntreprise::TResultat TServiceEntreprise::SupprimerTableau(const core::TCardinalDynArray& ATableauEntreprises,
                                                                   TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiVlq), ATableauEntreprises, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

// --- internship offers

TServiceOffreDeStage::TResultat TServiceOffreDeStage::CreerSurModele(const mc::TypeOffreDeStage& AOffreDeStage,
                                                                     Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Offres(FBaseXiVlq), LigneDe<sl::TypeOffreDeStage>(AOffreDeStage));
  return {};
}

TServiceOffreDeStage::TResultat TServiceOffreDeStage::Creer(Cardinal ANumeroEntreprise, Cardinal ANumeroTypeDeStage,
                                                            Cardinal ANumeroSujetDeStage, Cardinal& ANumeroCree) {
  auto& b = BaseVlq(FBaseXiVlq);
  b.XiEntreprise()->VerifierReference(ANumeroEntreprise, false);
  b.XiTypeDeStage()->VerifierReference(ANumeroTypeDeStage, false);
  b.XiSujetDeStage()->VerifierReference(ANumeroSujetDeStage, false);
  ANumeroCree = shared::CreerArticle(Offres(FBaseXiVlq), [&](sl::TypeOffreDeStage& o) {
    o.NumeroEntreprise = ANumeroEntreprise;
    o.NumeroTypeDeStage = ANumeroTypeDeStage;
    o.NumeroSujetDeStage = ANumeroSujetDeStage;
    o.Nombre = 1;
  });
  return {};
}

// The internships made from the offer take its new subject in the same transaction.
TServiceOffreDeStage::TResultat TServiceOffreDeStage::ModifierSujetDeStage(Cardinal ANumeroOffreDeStage,
                                                                           Cardinal ANumeroSujetDeStage) {
  auto& b = BaseVlq(FBaseXiVlq);
  b.XiSujetDeStage()->VerifierReference(ANumeroSujetDeStage, false);
  shared::EnTransaction(*this, [&] {
    shared::ModifierArticle(Offres(FBaseXiVlq), ANumeroOffreDeStage,
                            [&](sl::TypeOffreDeStage& o) { o.NumeroSujetDeStage = ANumeroSujetDeStage; });
    Cascade<mc::IServiceStage>(*FListeProxies, b.XiStage()->NumerosArticlesDOffreDeStageNumero(ANumeroOffreDeStage),
                               [&](mc::IServiceStage& s, const core::TCardinalDynArray& t) {
                                 core::LeverSiErreur(s.ModifierSujetDeStageTableau(t, ANumeroSujetDeStage, kAnnulerSiErreur));
                               });
  });
  return {};
}

TServiceOffreDeStage::TResultat TServiceOffreDeStage::ModifierSujetDetaille(Cardinal ANumeroOffreDeStage,
                                                                            const core::String& ASujetDetaille) {
  shared::ModifierArticle(Offres(FBaseXiVlq), ANumeroOffreDeStage,
                          [&](sl::TypeOffreDeStage& o) { o.SujetDetaille = ASujetDetaille; });
  return {};
}

TServiceOffreDeStage::TResultat TServiceOffreDeStage::ModifierCommentaire(Cardinal ANumeroOffreDeStage,
                                                                          const core::String& ACommentaire) {
  shared::ModifierArticle(Offres(FBaseXiVlq), ANumeroOffreDeStage,
                          [&](sl::TypeOffreDeStage& o) { o.Commentaire = ACommentaire; });
  return {};
}

TServiceOffreDeStage::TResultat TServiceOffreDeStage::ModifierTypeDeStage(Cardinal ANumeroOffreDeStage,
                                                                          Cardinal ANumeroTypeDeStage) {
  BaseVlq(FBaseXiVlq).XiTypeDeStage()->VerifierReference(ANumeroTypeDeStage, false);
  shared::ModifierArticle(Offres(FBaseXiVlq), ANumeroOffreDeStage,
                          [&](sl::TypeOffreDeStage& o) { o.NumeroTypeDeStage = ANumeroTypeDeStage; });
  return {};
}

TServiceOffreDeStage::TResultat TServiceOffreDeStage::ModifierNombre(Cardinal ANumeroOffreDeStage, core::Integer ANombre) {
  shared::ModifierArticle(Offres(FBaseXiVlq), ANumeroOffreDeStage, [&](sl::TypeOffreDeStage& o) { o.Nombre = ANombre; });
  return {};
}

// The internships made from the offer stay, without offer.
TServiceOffreDeStage::TResultat TServiceOffreDeStage::Supprimer(Cardinal ANumeroOffreDeStage) {
  sl::TXiOffreDeStage& t = Offres(FBaseXiVlq);
  (void)t.Get(ANumeroOffreDeStage);
  shared::EnTransaction(*this, [&] {
    shared::CascadeParArticle<mc::IServiceStage>(
        *FListeProxies, BaseVlq(FBaseXiVlq).XiStage()->NumerosArticlesDOffreDeStageNumero(ANumeroOffreDeStage),
        [](mc::IServiceStage& s, Cardinal n) { core::LeverSiErreur(s.ModifierOffreDeStage(n, 0)); });
    t.DetruireCS(ANumeroOffreDeStage);
  });
  return {};
}

TServiceOffreDeStage::TResultat TServiceOffreDeStage::SupprimerTableau(const core::TCardinalDynArray& ATableauOffresDeStage,
                                                                       TOption AOption) {
  return shared::SupprimerTableau(Offres(FBaseXiVlq), ATableauOffresDeStage, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product
