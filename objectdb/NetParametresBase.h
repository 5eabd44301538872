#pragma once
// Stored base parameters. The parameter sets of a base live in one data
// item, "PARAMBASE"; each set has a persistent companion that names it,
// reads and writes it, backs it up for a transaction's rollback and answers
// the set's persistence questions. The item applies the parameter commands
// the server broadcasts by replaying the setter on the named set.
//
// Stored form of a companion: String the set's name (compared ignoring case
// on reading: "Nom de paramètres de base incorrect (décalage ?)" otherwise),
// then the set's values written by its companion class, then the guard
// word Cardinal 0xFFEFCDAB (bytes AB CD EF FF): "Canary non vérifié
// (décalage ?)" when another word is read.
//
// Ownership: the item owns its companions; a companion references its set
// (owned by the in-memory base) and its base. A rollback information owns
// its backups and lives with its transaction.
#include <map>
#include <memory>

#include "core/FormateurBinaire.h"
#include "objectdb/NetXi.h"
#include "objectdb/BaseXi.h"
#include "objectdb/ParametresBase.h"

namespace objectdb {

inline constexpr Cardinal kCanaryParametres = 0xFFEFCDAB;
inline constexpr const char16_t* kNomDonneeParametresBase = u"PARAMBASE";
inline constexpr const char16_t* kNomInfosTransParametresBase = u"INFOSTRANSPARAMBASE";

// A block's stored name against its own: ASCII letters compared ignoring case.
bool NomParametresEgal(const String& ANomLu, const String& ANom);

class TNetParametresBase : public core::TObjetInterfacable, public virtual IPersistanceParametresBase {
 public:
  TNetParametresBase(core::IInterface* ANetBase, const String& ANom, TParametresBase* AParametresBase);
  ~TNetParametresBase() override;

  const String& Nom() const { return FNom; }
  TParametresBase* ParametresBase() const { return FParametresBase; }

  virtual void Lire(core::IFormatter* AFormatter);
  virtual void Ecrire(core::IFormatter* AFormatter);
  static void EcrireCanary(core::IFormatter* AFormatter);
  static void LireCanary(core::IFormatter* AFormatter);

  void CheckInitTransaction() override;
  void NetModifier(Integer AIdentifiantMethode, const core::TCustomParametres& AParametres, bool AFlag) override;
  bool GestionLocale() override;
  Cardinal GetRangBase() override;
  String GetNomFichier() override;
  bool NetBaseEstChargee() override;
  TPublisherBaseXi* GetPublisher();

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;
  bool EtatBase(TypeEtatBase AEtat) const;

  String FNom;
  core::IInterface* FNetBase;
  TParametresBase* FParametresBase;
  bool FPersistanceEnregistree = false;
};

class TNetDonneeParametresBase : public TCustomNetDonnee {
  QUORVEL_CLASSE(TNetDonneeParametresBase, TCustomNetDonnee)

 public:
  explicit TNetDonneeParametresBase(core::IInterface* ANetBase);

  // A second companion of the same name raises EDoublonsNonAutorises.
  void AjouterNetParametresBase(std::unique_ptr<TNetParametresBase, core::TLibereur> ANetParametresBase);
  TNetParametresBase* GetParametre(const String& ANom) const;
  const std::map<String, std::unique_ptr<TNetParametresBase, core::TLibereur>>& Companions() const {
    return FDictionnaireNetParametresBase;
  }

  // The changes of the sets reach the server through the data services:
  // nothing is recorded here.
  virtual void NetModifier(const String&, Integer, const core::TCustomParametres&, bool) {}

  void LireEntete(core::IFormatter*, TRef<core::IErreur>&) override {}
  void LireContenu(core::IFormatter*, TRef<core::IErreur>&) override {}
  void EcrireEntete(core::IFormatter*, TRef<core::IErreur>&) override {}
  void EcrireContenu(core::IFormatter*, TRef<core::IErreur>&) override {}
  [[nodiscard]] TRef<core::IErreur> TraiterCommandeModification(TCommandeModification* ACommande) override;

 private:
  std::map<String, std::unique_ptr<TNetParametresBase, core::TLibereur>> FDictionnaireNetParametresBase;
};

class TInfosRollbackParametresBase : public TInfosTransactionSupplementaire {
 public:
  explicit TInfosRollbackParametresBase(core::IInterface* ANetBase)
      : TInfosTransactionSupplementaire(kNomInfosTransParametresBase), FNetBase(ANetBase) {}

  // Backs the set up unless this transaction already holds it.
  void AddBackupSiNecessaire(TNetParametresBase& ANetParametresBase);
  bool ABackup(const String& ANom) const { return FBackups.count(ANom) != 0; }
  void Rollback() override;

 private:
  core::IInterface* FNetBase;
  std::map<String, std::unique_ptr<core::TBinaryFormatter, core::TLibereur>> FBackups;
};

}  // namespace objectdb
