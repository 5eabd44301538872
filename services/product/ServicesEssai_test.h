#pragma once
// Two small services over a toy base, for the tests and the benchmark: a
// shared-layer service of medical acts (IServiceActeMedical; a built-in row
// refuses changes; labels unique) and a product service of communications
// (IServiceCommunication; each may point to an act, a letter, an SMS model
// and a staff member). Deleting an act deletes its communications through
// their service, in the act's transaction. The contracts' row types are not
// built yet: the toy records stand for them.
#include "core/DescriptionTypesMacros.h"
#include "model/contracts/Contrats.h"
#include "model/schoollife/TableVlq_Communication.h"
#include "model/shared/TableQdr_ActeMedical.h"
#include "objectdb/BaseJouet_test.h"
#include "objectdb/BaseXi.h"
#include "objectdb/NetXi.h"
#include "services/product/ServiceVlq.h"
#include "services/shared/ServiceMarvix.h"

namespace services::essai {

using core::Cardinal;
using core::String;
using core::TCardinalDynArray;
using core::TRef;
using model::contracts::IServiceActeMedical;
using model::contracts::IServiceCommunication;
using objectdb::TypeOptionOperationTableau;
using O = objectdb::TypeOptionOperationTableau;

struct TypeActeEssai {
  Cardinal Ident = 0;
  String Libelle;
  bool ParDefaut = false;
};
QUORVEL_DECRIRE_RECORD(TypeActeEssai, Ident, Libelle, ParDefaut)

struct TypeCommunicationEssai {
  Cardinal Ident = 0;
  Cardinal NumeroActe = 0;
  Cardinal NumeroLettreEnvoyee = 0;
  Cardinal NumeroSMSType = 0;
  Cardinal NumeroPersonnel = 0;
  String Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeCommunicationEssai, Ident, NumeroActe, NumeroLettreEnvoyee, NumeroSMSType, NumeroPersonnel,
                       Libelle)

class TXiActeEssai : public objectdb::TXiClientServeur<TypeActeEssai> {
 public:
  TXiActeEssai() { CreerIndex(true, {u"Libelle"}, 2); }
  bool EstModifiable(Cardinal ANumero) override { return !EstParDefaut(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !EstParDefaut(ANumero); }

 private:
  bool EstParDefaut(Cardinal ANumero) const {
    const TypeActeEssai* a = Lire(ANumero);
    return a && a->ParDefaut;
  }
};

using TXiSimpleEssai = objectdb::TXiClientServeur<TypeActeEssai>;

class TBaseServicesEssai;
class TXiCommunicationEssai : public objectdb::TXiClientServeur<TypeCommunicationEssai> {
 public:
  explicit TXiCommunicationEssai(TBaseServicesEssai& ABase) : FBase(ABase) {}
  void InitialiserReferencement() override;

 private:
  TBaseServicesEssai& FBase;
};

class TBaseServicesEssai : public objectdb::TBaseXi {
 public:
  TBaseServicesEssai() : objectdb::TBaseXi(0) { Construire(); }
  void InstancierTables() override {
    Actes = Ajouter(std::make_unique<TXiActeEssai>());
    Lettres = Ajouter(std::make_unique<TXiSimpleEssai>());
    SMS = Ajouter(std::make_unique<TXiSimpleEssai>());
    Personnels = Ajouter(std::make_unique<TXiSimpleEssai>());
    Communications = Ajouter(std::make_unique<TXiCommunicationEssai>(*this));
  }
  TXiActeEssai* Actes = nullptr;
  TXiSimpleEssai *Lettres = nullptr, *SMS = nullptr, *Personnels = nullptr;
  TXiCommunicationEssai* Communications = nullptr;
};

inline void TXiCommunicationEssai::InitialiserReferencement() {
  DeclarerReference(u"NumeroActe", FBase.Actes, true);
  DeclarerReference(u"NumeroLettreEnvoyee", FBase.Lettres, true);
  DeclarerReference(u"NumeroSMSType", FBase.SMS, true);
  DeclarerReference(u"NumeroPersonnel", FBase.Personnels, true);
}

inline TBaseServicesEssai& BaseEssai(objectdb::TBaseXi* ABase) { return static_cast<TBaseServicesEssai&>(*ABase); }
inline const TypeActeEssai& CommeActe(const model::contracts::TypeActeMedical& A) {
  return reinterpret_cast<const TypeActeEssai&>(A);
}
inline const TypeCommunicationEssai& CommeCommunication(const model::contracts::TypeCommunication& A) {
  return reinterpret_cast<const TypeCommunicationEssai&>(A);
}

class TServiceActeEssai : public shared::TServiceMarvixDe<IServiceActeMedical> {
 public:
  using shared::TServiceMarvixDe<IServiceActeMedical>::TServiceDe;
  TXiActeEssai& Table() const { return *BaseEssai(FBaseXiQDR).Actes; }

  [[nodiscard]] TRef<core::IResultat> CreerSurModele(const model::contracts::TypeActeMedical& AActe, Cardinal& ANumeroCree) override {
    ANumeroCree = shared::CreerSurModele(Table(), CommeActe(AActe));
    return {};
  }
  [[nodiscard]] TRef<core::IResultat> Creer(const String& ALibelle, Cardinal& ANumeroCree) override {
    ANumeroCree = shared::CreerArticle(Table(), [&](TypeActeEssai& a) { a.Libelle = ALibelle; });
    return {};
  }
  [[nodiscard]] TRef<core::IResultat> ModifierLibelle(Cardinal ANumero, const String& ALibelle) override {
    shared::ModifierArticleModifiable(Table(), ANumero, [&](TypeActeEssai& a) { a.Libelle = ALibelle; });
    return {};
  }
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumero) override {
    shared::SupprimerArticle(*this, Table(), ANumero, [&] {
      auto& base = BaseEssai(FBaseXiQDR);
      const TCardinalDynArray liees = Table().NumerosReferencantsPourArticle(ANumero, base.Communications);
      if (!liees.empty())
        core::LeverSiErreur(model::contracts::Acceder<IServiceCommunication>(*FListeProxies)
                                ->SupprimerTableau(liees, O::OOT_AnnulerSiErreur));
    });
    return {};
  }
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) override {
    return shared::SupprimerTableau(Table(), ATableau, AOption, [&](Cardinal n) { return Supprimer(n); });
  }
  // An array change whose single step is this service's own.
  [[nodiscard]] TRef<core::IResultat> ModifierLibelleTableau(const TCardinalDynArray& ATableau, const String& ALibelle,
                                                             TypeOptionOperationTableau AOption) {
    return shared::ModifierTableau(Table(), ATableau, AOption, [&](Cardinal n) { return ModifierLibelle(n, ALibelle); });
  }
};

class TServiceCommunicationEssai : public product::TServiceVlqDe<IServiceCommunication> {
 public:
  using product::TServiceVlqDe<IServiceCommunication>::TServiceDe;
  TXiCommunicationEssai& Table() const { return *BaseEssai(FBaseXiVlq).Communications; }

  [[nodiscard]] TRef<core::IResultat> Creer(const model::contracts::TypeCommunication& AComm, Cardinal& ANumeroCree) override {
    ANumeroCree = shared::CreerSurModele(Table(), CommeCommunication(AComm));
    return {};
  }
  [[nodiscard]] TRef<core::IResultat> Modifier(Cardinal ANumero, const model::contracts::TypeCommunication& AComm) override {
    shared::ModifierEnregistrement(Table(), ANumero, CommeCommunication(AComm));
    return {};
  }
  [[nodiscard]] TRef<core::IResultat> ModifierLettreEnvoyee(Cardinal ANumero, Cardinal ANumeroLettre) override {
    return Reference(ANumero, *BaseEssai(FBaseXiVlq).Lettres, ANumeroLettre, &TypeCommunicationEssai::NumeroLettreEnvoyee);
  }
  [[nodiscard]] TRef<core::IResultat> ModifierSMSType(Cardinal ANumero, Cardinal ANumeroSMS) override {
    return Reference(ANumero, *BaseEssai(FBaseXiVlq).SMS, ANumeroSMS, &TypeCommunicationEssai::NumeroSMSType);
  }
  [[nodiscard]] TRef<core::IResultat> ModifierPersonnel(Cardinal ANumero, Cardinal ANumeroPersonnel) override {
    return Reference(ANumero, *BaseEssai(FBaseXiVlq).Personnels, ANumeroPersonnel, &TypeCommunicationEssai::NumeroPersonnel);
  }
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumero) override {
    shared::EnTransaction(*this, [&] { Table().DetruireCS(ANumero); });
    return {};
  }
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) override {
    return shared::SupprimerTableau(Table(), ATableau, AOption, [&](Cardinal n) { return Supprimer(n); });
  }
  // Shape M, and its array change (no interface operation of its own).
  [[nodiscard]] TRef<core::IResultat> ModifierLibelle(Cardinal ANumero, const String& ALibelle) {
    shared::ModifierArticle(Table(), ANumero, [&](TypeCommunicationEssai& c) { c.Libelle = ALibelle; });
    return {};
  }
  [[nodiscard]] TRef<core::IResultat> ModifierLibelleTableau(const TCardinalDynArray& ATableau, const String& ALibelle,
                                                             TypeOptionOperationTableau AOption) {
    return shared::ModifierTableau(Table(), ATableau, AOption, [&](Cardinal n) { return ModifierLibelle(n, ALibelle); });
  }
  [[nodiscard]] TRef<core::IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override {
    return shared::SupprimerToutes(Table(), AOption, [&](Cardinal n) { return Supprimer(n); });
  }

 private:
  // Shape M: the new reference checked (0 allowed), then the field set.
  [[nodiscard]] TRef<core::IResultat> Reference(Cardinal ANumero, objectdb::TXi& ACible, Cardinal AValeur,
                                                Cardinal TypeCommunicationEssai::*AChamp) {
    ACible.VerifierReference(AValeur, true);
    shared::ModifierArticle(Table(), ANumero, [&](TypeCommunicationEssai& c) { c.*AChamp = AValeur; });
    return {};
  }
};

// One side: the base, its stored form (each table under its contract name),
// and its list of local services.
struct TCoteEssai {
  TCoteEssai() {
    Net.SetBaseXi(&Base);
    Persister(Base.Actes, u"ActeMedical");
    Persister(Base.Lettres, u"LettreEnvoyee");
    Persister(Base.SMS, u"SMSType");
    Persister(Base.Personnels, u"Personnel");
    Persister(Base.Communications, u"Communication");
  }
  ~TCoteEssai() {
    Liste.Vider();
    Net.SetBaseXi(nullptr);
  }
  template <class T>
  void Persister(objectdb::TXiClientServeur<T>* ATable, const String& ANom) {
    Net.AjouterNetDonneeMF(std::unique_ptr<objectdb::TCustomNetDonnee, core::TLibereur>(
        core::Creer<objectdb::TNetXiMonoFichierDirect<T>>(static_cast<core::IInterface*>(Net.InterfaceObjet()),
                                                          &Base, ATable, ANom)
            .release()));
  }
  void CreerServices() {
    shared::CreerService<TServiceActeEssai>(&Liste, &Base, &Net);
    shared::CreerService<TServiceCommunicationEssai>(&Liste, &Base, &Net);
  }
  TRef<IServiceActeMedical> Actes() { return model::contracts::Acceder<IServiceActeMedical>(Liste); }
  TRef<IServiceCommunication> Communications() { return model::contracts::Acceder<IServiceCommunication>(Liste); }
  TServiceActeEssai& ServiceActes() { return dynamic_cast<TServiceActeEssai&>(*Actes()); }
  TServiceCommunicationEssai& ServiceCommunications() {
    return dynamic_cast<TServiceCommunicationEssai&>(*Communications());
  }

  Cardinal Acte(const String& ALibelle, bool AParDefaut = false) {
    TypeActeEssai a;
    a.Libelle = ALibelle;
    a.ParDefaut = AParDefaut;
    return Base.Actes->CreerCS(a);
  }
  Cardinal Communication(const String& ALibelle, Cardinal AActe = 0) {
    TypeCommunicationEssai c;
    c.Libelle = ALibelle;
    c.NumeroActe = AActe;
    return Base.Communications->CreerCS(c);
  }

  TBaseServicesEssai Base;
  objectdb::jouet::TBaseJouet Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};
};

}  // namespace services::essai
