#pragma once
// Consistency checks as a tree of verifiables: each holds child verifiables
// and checks them in turn, gathering the errors found into one error result.
// Options say how a check behaves; only OV_ArretSurErreur (stop the
// children's loop at the first error) is read here, the others are passed
// down. A process-wide verification service (idle kind S_Defaut), inactive
// until switched on, checks every root registered by the calling thread at
// each idle pass and announces each error through TErreurVerificationEvent.
#include <functional>
#include <memory>

#include "core/Ensemble.h"
#include "core/EvenementsMulticast.h"
#include "core/ObjetTemporaire.h"
#include "core/Resultat.h"
#include "core/ServicesApplication.h"
#include "core/StockageThread.h"
#include "core/Traceur.h"

namespace core {

enum class TypeOptionVerification : uint8_t {
  OV_AvecCorrection,
  OV_ArretSurErreur,
  OV_AvecTrace,
  OV_AvecMessage,
  OV_InvocationManuelle
};
// One byte, bit n = value n.
using TypeOptionsVerification = TEnsemble<TypeOptionVerification, 0, 4>;

// [OV_AvecCorrection, OV_AvecTrace, OV_AvecMessage]
TypeOptionsVerification OptionsVerificationParDefaut();

class TChaineVerification : public TClasseNonInstanciable {
 public:
  // The identifier; "Inconnu" for any other value.
  static String StrOptionVerification(TypeOptionVerification AOption);
  // "[OV_AvecCorrection,OV_AvecTrace..OV_AvecMessage]": runs of two or more as first..last.
  static String StrOptionsVerification(const TypeOptionsVerification& AOptions);
};

// The options of one run, and the flag any verifiable may set to stop it.
class TOptionsVerification : public TObjetTemporaire {
 public:
  explicit TOptionsVerification(TypeOptionsVerification AOptionsVerification, bool AEstTemporaire = false);

  TypeOptionsVerification FOptionsVerification;
  bool FStopperVerifications = false;
};

struct IVerifiable : virtual IInterface {
  static constexpr TGUID IID = GuidDe("{8DA79C1D-901D-4D7B-A53C-B7C615F57A0A}");
  virtual void SurErreurVerification(TOptionsVerification* AOptions, IErreur* AErreur) = 0;
  virtual TypeOptionsVerification GetOptionsVerification() = 0;
  virtual void SetOptionsVerification(TypeOptionsVerification AOptions) = 0;
  virtual bool GetVerificationActive() = 0;
  virtual void SetVerificationActive(bool AValeur) = 0;
  virtual void ActiverOptionsVerification(TypeOptionsVerification AOptions) = 0;
  virtual void DesactiverOptionsVerification(TypeOptionsVerification AOptions) = 0;
  // The errors found, nil when none (or when nothing was checked).
  [[nodiscard]] virtual TRef<IErreur> Verifier(TOptionsVerification* AOptions) = 0;
};

using TErreurVerificationEvent =
    TMethode<struct TErreurVerificationEventTag, void(IVerifiable* AVerifiable, IErreur* AErreur)>;

// A verifiable whose children are the objects of its list (owned when
// ATenirListe). Interface references to it are not counted.
class TCustomVerifiable : public TListeObjetsInterfacable, public virtual IVerifiable, public virtual ITracable {
 public:
  using TOnVerificationActiveChange = std::function<void(IVerifiable* Sender)>;

  explicit TCustomVerifiable(bool ATenirListe = true, IInterface* AConteneur = nullptr);
  ~TCustomVerifiable() override;

  // Appends a child; nil is not added and gives -1.
  Integer Add(TObject* AVerifiable);

  void SurErreurVerification(TOptionsVerification* AOptions, IErreur* AErreur) override;
  TypeOptionsVerification GetOptionsVerification() override { return FOptionsVerification; }
  void SetOptionsVerification(TypeOptionsVerification AOptions) override { FOptionsVerification = AOptions; }
  bool GetVerificationActive() override { return FVerificationActive; }
  void SetVerificationActive(bool AValeur) override;
  void ActiverOptionsVerification(TypeOptionsVerification AOptions) override;
  void DesactiverOptionsVerification(TypeOptionsVerification AOptions) override;
  [[nodiscard]] TRef<IErreur> Verifier(TOptionsVerification* AOptions) override;

  void SetOnVerificationActiveChange(TOnVerificationActiveChange AEvenement) {
    FOnVerificationActiveChange = std::move(AEvenement);
  }

  // The instance's Verifier when it is verifiable, else nil.
  [[nodiscard]] static TRef<IErreur> VerifierInstance(TObject* AInstance, TOptionsVerification* AOptions);
  static bool InstanceVerifiable(TObject* AInstance);

  // Tracing; the active flag is the delegate's.
  bool GetTraceActive() override;
  void SetTraceActive(bool AValeur) override;
  String TracerAttributs(TCustomTraceur* ATraceur) override;
  String TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;
  String Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
  String TraceDebug() override;

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;
  TCustomTracable& DelegueTracable();

 private:
  std::unique_ptr<TCustomTracable> FDelegueTracable;
  bool FVerificationActive = true;
  TOnVerificationActiveChange FOnVerificationActiveChange;
  TypeOptionsVerification FOptionsVerification = OptionsVerificationParDefaut();
};

// One interface list per thread, with a thread-local cache of the calling
// thread's list, turned off for good once the storage is being destroyed.
class TStockageVerifiablesParThread : public TStockageInterfacesParThread {
 public:
  explicit TStockageVerifiablesParThread(TObject* AProprietaire = nullptr);
  ~TStockageVerifiablesParThread() override;
  TObject* GetDonnees() override;

 private:
  UInt64 FIdentifiant;
  bool FDestructionCommencee = false;
};

// The verification service: the roots registered by each thread.
class TServiceVerifiables : public TServiceInterfaces, public virtual IVerifiable {
 public:
  TServiceVerifiables(String ANom, TStockageDonnees* AStockageDonnees);
  ~TServiceVerifiables() override;

  // Only verifiable interfaces are taken; others give false.
  bool Ajouter(IInterface* AInterface) override;
  bool Enlever(IInterface* AInterface) override;

  void SurErreurVerification(TOptionsVerification* AOptions, IErreur* AErreur) override;
  TypeOptionsVerification GetOptionsVerification() override;
  void SetOptionsVerification(TypeOptionsVerification AOptions) override;
  bool GetVerificationActive() override { return GetServiceActif(); }
  void SetVerificationActive(bool AValeur) override { SetServiceActif(AValeur); }
  void ActiverOptionsVerification(TypeOptionsVerification AOptions) override;
  void DesactiverOptionsVerification(TypeOptionsVerification AOptions) override;
  // Every root of the calling thread is checked: neither an error nor the
  // stop flag ends the loop.
  [[nodiscard]] TRef<IErreur> Verifier(TOptionsVerification* AOptions) override;

 protected:
  [[nodiscard]] TRef<IErreur> Executer() override;
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;

 private:
  TCustomVerifiable& DelegueVerifiable();
  std::unique_ptr<TCustomVerifiable> FDelegueVerifiable;
};

// Process-wide access to the verification service, made on first need
// (registered S_Defaut, PS_1, inactive).
class TSingletonVerifiables : public TSingletonServiceInterfaces<TSingletonVerifiables> {
 public:
  static TRef<IServiceQuorvel> GetService(bool ACreer);
  static TypeOptionsVerification GetOptionsVerification();
  static void SetOptionsVerification(TypeOptionsVerification AOptions);
  static void ActiverOptionsVerification(TypeOptionsVerification AOptions);
  static void DesactiverOptionsVerification(TypeOptionsVerification AOptions);
  static void Finaliser();
};

}  // namespace core
