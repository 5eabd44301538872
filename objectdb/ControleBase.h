#pragma once
// The parameter file (a base file that also carries the base parameter
// block), the base control file (the parameter file that stands first among
// a base's files and says whether modifications are saved) and the work
// session (whether the base changed since its last whole write).
#include <functional>
#include <vector>

#include "objectdb/InterfacesNetBase.h"
#include "objectdb/NetFichier.h"

namespace objectdb {

class TNetBase;

class TNetFichierParametres : public TNetFichier {
 public:
  using TNetFichier::TNetFichier;
  bool PorteParametres() override { return FFichierDedieParametres; }
  void SetFichierDedieParametres(bool AValeur) { FFichierDedieParametres = AValeur; }
  bool GetFichierDedieParametres() const { return FFichierDedieParametres; }

 private:
  bool FFichierDedieParametres = true;
};

// Concrete control classes give the parameter block's content through
// LireParametres / EcrireParametres.
class TNetControleBase : public TNetFichierParametres, public virtual IControleBase {
 public:
  // The base that makes its control file gives it the files' context.
  TNetControleBase(TNetBase* /*ANetBase*/, const String& ASuffixe) : TNetFichierParametres(nullptr, ASuffixe) {}
  // Not counted: the control file lives as long as its base.
  core::Integer QueryInterface(const core::TGUID& AIID, void** AObjet) override;
  core::Integer AddRef() override { return 1; }
  core::Integer Release() override { return 1; }

  bool EstOuvert() override { return TNetFichier::EstOuvert(); }
  bool GetSauverModifications() override { return FSauverModifications; }
  void SetSauverModifications(bool AValeur) override { FSauverModifications = AValeur; }

 private:
  bool FSauverModifications = true;
};

// "Class of TNetControleBase": makes the control file of a base.
using TNetControleBaseClass = std::unique_ptr<TNetControleBase> (*)(TNetBase* ANetBase);

// Tracks modifications when EstSessionGeree; each change of state calls the
// listeners once.
class TNetSessionDeTravail : public virtual ISessionDeTravail {
 public:
  using TAuditeur = std::function<void(ISessionDeTravail&)>;
  explicit TNetSessionDeTravail(IControleBase* AControleBase) : FControleBase(AControleBase) {}
  virtual ~TNetSessionDeTravail() = default;

  core::Integer QueryInterface(const core::TGUID& AIID, void** AObjet) override;
  core::Integer AddRef() override { return 1; }
  core::Integer Release() override { return 1; }

  virtual bool EstSessionGeree() { return false; }
  void ReInitialiserSession() override;
  void DeclencherSessionModifiee() override;
  bool GetSessionModifiee() override { return FSessionModifiee; }
  void AjouterAuditeur(TAuditeur AAuditeur) { FAuditeurs.push_back(std::move(AAuditeur)); }
  IControleBase* ControleBase() const { return FControleBase; }

 private:
  void Signaler();
  IControleBase* FControleBase;
  bool FSessionModifiee = false;
  std::vector<TAuditeur> FAuditeurs;
};

// A session that tracks modifications.
class TNetSessionDeTravailGeree : public TNetSessionDeTravail {
 public:
  using TNetSessionDeTravail::TNetSessionDeTravail;
  bool EstSessionGeree() override { return true; }
};

using TSessionDeTravailClass = std::unique_ptr<TNetSessionDeTravail> (*)(IControleBase* AControleBase);

}  // namespace objectdb
