#include "services/product/ImplServiceVlq_Filiere.h"

#include "model/assessment/TableVlq_AppreciationGenerique.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Famille.h"
#include "model/assessment/TableVlq_FamilleGenerique.h"
#include "model/assessment/TableVlq_Filiere.h"
#include "model/assessment/TableVlq_SousFamille.h"
#include "model/shared/TableQdr_Professeur.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::product {

namespace mc = model::contracts;
namespace as = model::assessment;
using shared::Enumere;

TRef<core::IResultat> TServiceFiliere::CreerSurModele(const mc::TypeFiliere& AFiliere, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(*BaseVlq(FBaseXiVlq).XiFiliere(), LigneDe<as::TypeFiliere>(AFiliere));
  return {};
}

TRef<core::IResultat> TServiceFiliere::Creer(mc::TypeGenreFiliere AGenre, const String& ALibelleCourt,
                                             const String& ALibelleLong, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerArticle(*BaseVlq(FBaseXiVlq).XiFiliere(), [&](as::TypeFiliere& f) {
    f.Genre = Enumere<as::TypeGenreFiliere>(AGenre);
    f.LibelleCourt = ALibelleCourt;
    f.LibelleLong = ALibelleLong;
  });
  return {};
}

TRef<core::IResultat> TServiceFiliere::Modifier(Cardinal ANumeroFiliere, const mc::TypeFiliere& AFiliere) {
  auto& t = *BaseVlq(FBaseXiVlq).XiFiliere();
  VerifierModifiable(t, ANumeroFiliere);
  shared::ModifierEnregistrement(t, ANumeroFiliere, LigneDe<as::TypeFiliere>(AFiliere));
  return {};
}

TRef<core::IResultat> TServiceFiliere::Supprimer(Cardinal ANumeroFiliere) {
  auto& b = BaseVlq(FBaseXiVlq);
  shared::SupprimerArticle(*this, *b.XiFiliere(), ANumeroFiliere, [&] {
    shared::CascadeParArticle<mc::IServiceClasse>(
        *FListeProxies, b.XiClasse()->NumerosArticlesDeFiliereNumero(ANumeroFiliere), [&](auto& s, Cardinal c) {
          as::TypeClasse classe = b.XiClasse()->Get(c);
          classe.NumeroFiliere = 0;
          core::LeverSiErreur(s.Modifier(c, shared::ContratDe<mc::TypeClasse>(classe), false));
        });
  });
  return {};
}

TRef<core::IResultat> TServiceFiliere::SupprimerTableau(const TNumeros& ATableau, TOption AOption) {
  return shared::SupprimerTableau(*BaseVlq(FBaseXiVlq).XiFiliere(), ATableau, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

TRef<core::IResultat> TServiceFamille::CreerSurModele(const mc::TypeFamille& AFamille, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(*BaseVlq(FBaseXiVlq).XiFamille(), LigneDe<as::TypeFamille>(AFamille));
  return {};
}

TRef<core::IResultat> TServiceFamille::Creer(mc::TypeGenreFamille AGenreFamille, const String& ANom,
                                             Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerArticle(*BaseVlq(FBaseXiVlq).XiFamille(), [&](as::TypeFamille& f) {
    f.GenreFamille = Enumere<as::TypeGenreFamille>(AGenreFamille);
    f.Nom = ANom;
  });
  return {};
}

TRef<core::IResultat> TServiceFamille::ModifierNom(Cardinal ANumeroFamille, const String& ANom) {
  shared::ModifierArticle(*BaseVlq(FBaseXiVlq).XiFamille(), ANumeroFamille, [&](as::TypeFamille& f) { f.Nom = ANom; });
  return {};
}

TRef<core::IResultat> TServiceFamille::Supprimer(Cardinal ANumeroFamille) {
  auto& b = BaseVlq(FBaseXiVlq);
  b.XiFamille()->VerifierReference(ANumeroFamille, false);
  shared::EnTransaction(*this, [&] {
    shared::Cascade<mc::IServiceSousFamille>(*FListeProxies, b.XiSousFamille()->NumerosArticlesDeFamilleNumero(ANumeroFamille),
                                             shared::kSupprimerTableau);
    b.XiFamille()->DetruireCS(ANumeroFamille);
  });
  return {};
}

TRef<core::IResultat> TServiceFamille::SupprimerTableau(const TNumeros& ATableau, TOption AOption) {
  return shared::SupprimerTableau(*BaseVlq(FBaseXiVlq).XiFamille(), ATableau, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

TRef<core::IResultat> TServiceFamilleGenerique::CreerSurModele(const mc::TypeFamilleGenerique& AFamille,
                                                               Cardinal& ANumeroCree) {
  ANumeroCree =
      shared::CreerSurModele(*BaseVlq(FBaseXiVlq).XiFamilleGenerique(), LigneDe<as::TypeFamilleGenerique>(AFamille));
  return {};
}

TRef<core::IResultat> TServiceFamilleGenerique::Creer(mc::TypeGenreFamilleGenerique AGenre, const String& ALibelle,
                                                      Cardinal ANumeroProfesseur, Cardinal& ANumeroCree) {
  auto& b = BaseVlq(FBaseXiVlq);
  b.XiProfesseur()->VerifierReference(ANumeroProfesseur, true);
  ANumeroCree = shared::CreerArticle(*b.XiFamilleGenerique(), [&](as::TypeFamilleGenerique& f) {
    f.Genre = Enumere<as::TypeGenreFamilleGenerique>(AGenre);
    f.Libelle = ALibelle;
    f.NumeroProfesseur = ANumeroProfesseur;
  });
  return {};
}

TRef<core::IResultat> TServiceFamilleGenerique::ModifierLibelle(Cardinal ANumero, const String& ALibelle) {
  shared::ModifierArticle(*BaseVlq(FBaseXiVlq).XiFamilleGenerique(), ANumero,
                          [&](as::TypeFamilleGenerique& f) { f.Libelle = ALibelle; });
  return {};
}

TRef<core::IResultat> TServiceFamilleGenerique::Supprimer(Cardinal ANumero) {
  auto& b = BaseVlq(FBaseXiVlq);
  b.XiFamilleGenerique()->VerifierReference(ANumero, false);
  shared::EnTransaction(*this, [&] {
    shared::Cascade<mc::IServiceAppreciationGenerique>(
        *FListeProxies, b.XiAppreciationGenerique()->NumerosArticlesDeFamilleGeneriqueNumero(ANumero),
        shared::kSupprimerTableau);
    b.XiFamilleGenerique()->DetruireCS(ANumero);
  });
  return {};
}

}  // namespace services::product
