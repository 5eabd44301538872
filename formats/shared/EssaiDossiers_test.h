#pragma once
// The shared base with the case-file and medical tables, and fakes of their
// four data services that write rows as the database server would: each
// call is recorded ("Creer L'élève", "Modifier 3 Envoi courrier"...), and a
// label listed in Refus makes the call raise, as a refused change would.
#include <set>
#include <string>
#include <stdexcept>
#include <vector>

#include "formats/shared/EssaiPersonnes_test.h"
#include "formats/shared/NetTableQdr_Dossier.h"
#include "formats/shared/NetTableQdr_Medical.h"
#include "platform/Texte.h"

namespace formats::shared::essai {

namespace ms = model::shared;
namespace mc = model::contracts;

using TDossiersEssai = TEssaiQdr<TBaseXiEssaiQdr>;

template <class Xi>
class TServiceDossierEssai : public core::TObjetInterfacable {
 public:
  using Row = typename Xi::TypeArticle;
  explicit TServiceDossierEssai(Xi* ATable) : FTable(ATable) {}
  std::vector<String> Demandes;
  std::set<String> Refus;

 protected:
  // The row made under a new ident from the model, or a raise.
  Cardinal CreerDe(const String& ALibelle, Row ARow) {
    Noter(u"Creer " + ALibelle, ALibelle);
    ARow.Ident = FTable->CompteurIdent() + 1;
    FTable->SetCompteurIdent(ARow.Ident);
    return FTable->CreerArticle_Untyped(&ARow);
  }
  // Row ANumero changed by AFaire, its ident kept.
  template <class F>
  void ModifierDe(Cardinal ANumero, const String& ALibelle, F AFaire) {
    Noter(u"Modifier " + platform::Utf8VersUtf16(std::to_string(ANumero)) + u" " + ALibelle, ALibelle);
    Row r = *FTable->Lire(ANumero);
    AFaire(r);
    FTable->ModifierCS(ANumero, r);
  }
  void Noter(const String& ADemande, const String& ALibelle) {
    Demandes.push_back(ADemande);
    if (Refus.count(ALibelle)) throw std::runtime_error("refused");
  }
  template <class C>
  static const Row& Ligne(const C& AContrat) {
    return reinterpret_cast<const Row&>(AContrat);
  }
  Xi* FTable;
};

#define QUORVEL_OFFRIR_ESSAI_(I)                                                                              \
 protected:                                                                                                   \
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {                                  \
    return Offrir<mc::I>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet); \
  }
using TRes = TRef<core::IResultat>;
using TOption = objectdb::TypeOptionOperationTableau;

class TServiceActeurDossierEssai : public TServiceDossierEssai<ms::TXiActeurDossier>,
                                   public virtual mc::IServiceActeurDossier {
 public:
  using TServiceDossierEssai::TServiceDossierEssai;
  [[nodiscard]] TRes Creer(const mc::TypeActeurDossier& A, Cardinal& N) override {
    N = CreerDe(Ligne(A).Nom, Ligne(A));
    return {};
  }
  [[nodiscard]] TRes Modifier(Cardinal N, const mc::TypeActeurDossier& A) override {
    ModifierDe(N, Ligne(A).Nom, [&](auto& r) {
      r.Nom = Ligne(A).Nom;
      r.OrigineCreation = Ligne(A).OrigineCreation;
    });
    return {};
  }
  [[nodiscard]] TRes Supprimer(Cardinal) override { return {}; }
  [[nodiscard]] TRes SupprimerTableau(const core::TCardinalDynArray&, TOption) override { return {}; }
  QUORVEL_OFFRIR_ESSAI_(IServiceActeurDossier)
};

class TServiceLieuDossierEssai : public TServiceDossierEssai<ms::TXiLieuDossier>,
                                 public virtual mc::IServiceLieuDossier {
 public:
  using TServiceDossierEssai::TServiceDossierEssai;
  [[nodiscard]] TRes CreerSurModele(const mc::TypeLieuDossier& A, Cardinal& N) override {
    N = CreerDe(Ligne(A).Nom, Ligne(A));
    return {};
  }
  [[nodiscard]] TRes Creer(mc::TypeGenreLieuDossier, const String&, Cardinal&) override { return {}; }
  [[nodiscard]] TRes ModifierSurModele(Cardinal N, const mc::TypeLieuDossier& A) override {
    ModifierDe(N, Ligne(A).Nom, [&](auto& r) {
      const Cardinal ident = r.Ident;
      r = Ligne(A);
      r.Ident = ident;
    });
    return {};
  }
  [[nodiscard]] TRes ModifierNom(Cardinal N, const String& ANom) override {
    ModifierDe(N, ANom, [&](auto& r) { r.Nom = ANom; });
    return {};
  }
  [[nodiscard]] TRes Supprimer(Cardinal) override { return {}; }
  [[nodiscard]] TRes SupprimerTableau(const core::TCardinalDynArray&, TOption) override { return {}; }
  QUORVEL_OFFRIR_ESSAI_(IServiceLieuDossier)
};

class TServiceObjetDossierEssai : public TServiceDossierEssai<ms::TXiObjetDossier>,
                                  public virtual mc::IServiceObjetDossier {
 public:
  using TServiceDossierEssai::TServiceDossierEssai;
  [[nodiscard]] TRes Creer(const mc::TypeObjetDossier& A, Cardinal& N) override {
    N = CreerDe(Ligne(A).Libelle, Ligne(A));
    return {};
  }
  [[nodiscard]] TRes Modifier(Cardinal N, const mc::TypeObjetDossier& A) override {
    ModifierDe(N, Ligne(A).Libelle, [&](auto& r) {
      const Cardinal ident = r.Ident;
      r = Ligne(A);
      r.Ident = ident;
    });
    return {};
  }
  [[nodiscard]] TRes ModifierCouleur(Cardinal, Integer) override { return {}; }
  [[nodiscard]] TRes Supprimer(Cardinal) override { return {}; }
  [[nodiscard]] TRes SupprimerTableau(const core::TCardinalDynArray&, TOption) override { return {}; }
  QUORVEL_OFFRIR_ESSAI_(IServiceObjetDossier)
};

class TServiceInfoMedicaleEssai : public TServiceDossierEssai<ms::TXiInfoMedicale>,
                                  public virtual mc::IServiceInfoMedicale {
 public:
  using TServiceDossierEssai::TServiceDossierEssai;
  [[nodiscard]] TRes CreerSurModele(const mc::TypeInfoMedicale& A, Cardinal& N) override {
    N = CreerDe(Ligne(A).Libelle, Ligne(A));
    return {};
  }
  [[nodiscard]] TRes Creer(mc::TypeGenreInfoMedicale, const String&, bool, Cardinal&) override { return {}; }
  [[nodiscard]] TRes ModifierLibelle(Cardinal, const String&) override { return {}; }
  [[nodiscard]] TRes ModifierOrigineCreation(Cardinal N, mc::TypeOrigineCreationInfoMedicale AOrigine) override {
    ModifierDe(N, FTable->Lire(N)->Libelle, [&](auto& r) {
      r.OrigineCreation = static_cast<ms::TypeOrigineCreationInfoMedicale>(AOrigine);
    });
    return {};
  }
  [[nodiscard]] TRes ModifierAlimentaire(Cardinal, bool) override { return {}; }
  [[nodiscard]] TRes Supprimer(Cardinal) override { return {}; }
  [[nodiscard]] TRes SupprimerTableau(const core::TCardinalDynArray&, TOption) override { return {}; }
  QUORVEL_OFFRIR_ESSAI_(IServiceInfoMedicale)
};

#undef QUORVEL_OFFRIR_ESSAI_

}  // namespace formats::shared::essai
