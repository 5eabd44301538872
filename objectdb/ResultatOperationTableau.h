#pragma once
// The partial result of an operation run over an array of record numbers:
// the numbers that failed, those cancelled and the count of successes. Each
// element's result goes through TraiterResultat (or TraiterException); the
// operation goes on after a failing element unless the option says to stop.
//
// Two interfaces: IGestionResultatOperationTableau (the handling, GUID
// {FB5F824E-...}) and IResultatOperationTableau (the counters, GUID
// {936599E3-...}); a caller handed either can ask for the other.
//
// Stored form, after the result's own: the table's stored name (String,
// empty for none), the successes (Integer), the failures' count (Integer)
// and each failure's row ident (Cardinal), then the same for the
// cancellations. When read, the table is found by that name through the
// formatter's serialization context and the idents become its numbers again
// (an ident it does not hold reads as 0); without the table the idents stay.
#include <vector>

#include "core/Resultat.h"

namespace objectdb {

class TXiClientServeur_;

// The option of every operation over an array of record numbers; one byte
// on the wire, as the contracts declare it.
enum class TypeOptionOperationTableau : uint8_t {
  OOT_AnnulerSiErreur,
  OOT_ContinuerSiErreur,
  OOT_ContinuerSiErreurRetourSucces
};

struct IResultatOperationTableau : virtual core::IResultat {
  static constexpr core::TGUID IID = core::GuidDe("{936599E3-72BD-4AD9-BECD-C4E00036497F}");
  virtual core::Integer GetNombreSucces() = 0;
  virtual std::vector<core::Cardinal> GetEchecs() = 0;
  virtual std::vector<core::Cardinal> GetAnnulations() = 0;
};

struct IGestionResultatOperationTableau : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{FB5F824E-473C-45BC-8232-07B779DB1D13}");
  // Records the exception's result (the one it carries, else an error with
  // its message); always true, the exception being handled.
  virtual bool TraiterException(const std::exception& AException, core::Cardinal ANumero,
                                TypeOptionOperationTableau AOption) = 0;
  // Nil counts a success; a result that is neither an error nor a
  // cancellation counts a success and is kept as a sub-result. False for an
  // error or a cancellation (kept too); with OOT_AnnulerSiErreur an error
  // raises this partial result at once.
  virtual bool TraiterResultat(const core::TRef<core::IResultat>& AResultat, core::Cardinal ANumero,
                               TypeOptionOperationTableau AOption) = 0;
  // This result with OOT_ContinuerSiErreurRetourSucces or when it holds
  // sub-results; nil otherwise.
  [[nodiscard]] virtual core::TRef<core::IResultat> ResultatFinal(TypeOptionOperationTableau AOption) = 0;
  virtual void AjouterSucces() = 0;
  virtual void AjouterEchec(core::Cardinal ANumero) = 0;
  virtual void AjouterAnnulation(core::Cardinal ANumero) = 0;
  virtual void Add(const core::TRef<core::IResultat>& AResultat) = 0;
  virtual void SetTableXi(TXiClientServeur_* ATable) = 0;
};

class TResultatOperationTableau : public core::TResultat,
                                  public virtual IResultatOperationTableau,
                                  public virtual IGestionResultatOperationTableau {
  QUORVEL_CLASSE(TResultatOperationTableau, core::TResultat)

 public:
  explicit TResultatOperationTableau(bool ADetacher = true) : core::TResultat(ADetacher) {}

  bool GetEstUneErreur() override { return !FEchecs.empty(); }
  bool GetEstAnnulation() override;
  core::Integer GetNombreSucces() override { return FNombreSucces; }
  std::vector<core::Cardinal> GetEchecs() override { return FEchecs; }
  std::vector<core::Cardinal> GetAnnulations() override { return FAnnulations; }

  bool TraiterException(const std::exception& AException, core::Cardinal ANumero,
                        TypeOptionOperationTableau AOption) override;
  bool TraiterResultat(const core::TRef<core::IResultat>& AResultat, core::Cardinal ANumero,
                       TypeOptionOperationTableau AOption) override;
  [[nodiscard]] core::TRef<core::IResultat> ResultatFinal(TypeOptionOperationTableau AOption) override;
  // The name the web client's callers use for the same operation.
  [[nodiscard]] core::TRef<core::IResultat> GetResultat(TypeOptionOperationTableau AOption) { return ResultatFinal(AOption); }
  void AjouterSucces() override { ++FNombreSucces; }
  void AjouterEchec(core::Cardinal ANumero) override { FEchecs.push_back(ANumero); }
  void AjouterAnnulation(core::Cardinal ANumero) override { FAnnulations.push_back(ANumero); }
  void Add(const core::TRef<core::IResultat>& AResultat) override { core::TResultat::Add(AResultat); }
  void SetTableXi(TXiClientServeur_* ATable) override { FTableXi = ATable; }
  TXiClientServeur_* TableXi() const { return FTableXi; }

  void SerialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  core::Integer FNombreSucces = 0;
  std::vector<core::Cardinal> FEchecs, FAnnulations;
  TXiClientServeur_* FTableXi = nullptr;  // not owned: the base's table
};

}  // namespace objectdb
