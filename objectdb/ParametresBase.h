#pragma once
// Parameter sets of a base and their common base TParametresBase. A setter
// that changes a value opens the set's backup in the current transaction,
// stores the value and, unless the set is managed locally, hands the change
// (setter's method index and typed, optionally named parameters) to the
// set's persistence. A received change comes back through
// TraiterCommandeModification, which calls the same setter.
//
// Ownership: a set is owned by its base (never freed by reference counting);
// its persistence and publisher are referenced. The parameters handed to
// NetModifier live for that call only: the set frees them afterwards.
#include "core/ProprietesPubliees.h"
#include "objectdb/Publisher.h"

namespace objectdb {

class TParametresBase;

struct IPersistanceParametresBase : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{3687E391-72A0-466A-B749-50A70439AAAD}");
  virtual void CheckInitTransaction() = 0;
  virtual void NetModifier(Integer AIdentifiantMethode, const core::TCustomParametres& AParametres, bool AFlag) = 0;
  virtual bool GestionLocale() = 0;
  virtual core::Cardinal GetRangBase() = 0;
  virtual String GetNomFichier() = 0;
  virtual bool NetBaseEstChargee() = 0;
};

// Path of a set's events: "PARAMBASE", the set's class name, then the
// operation name unless generic, then the parameter name when given.
class TPublisherParametresBase : public TPublisherStd {
 public:
  static TypeCheminEvenement CheminParametreBase(const TParametresBase* ASet, TypeOperation AOperation,
                                                 const String& ANomParametre);
  // Regardless of EnSimulation.
  void NotifierParametreBase(const TParametresBase* ASet, TypeOperation AOperation, void* AArgument,
                             const String& ANomParametre);
  bool GestionAbonnementParametreBase(bool AAbonner, const TParametresBase* ASet, TypeOperation AOperation,
                                      const String& ANomParametre, const TypeCallbackNotification& ACallback);
};

class TParametresBase : public core::TObjetInterfacable {
 public:
  TParametresBase();

  // The class name used in event paths and by the stored companion.
  virtual String NomClasse() const { return ClassName(); }
  static void DeclarerMetaInfoParametres();
  virtual void Initialiser() = 0;
  // Replays the setter of AIdentifiantMethode with the received values.
  virtual void TraiterCommandeModification(Integer AIdentifiantMethode, core::TDictionnaireParametres& AParametres) = 0;

  void VerifierInitTransaction();
  bool GestionLocale();
  // Frees the parameters after handing them over.
  void NetModifier(Integer AIdentifiantMethode, core::TCustomParametres AParametres, bool AFlag);

  static core::TPossede<core::TCustomParametre> MakeBoolean(bool AValeur, const String& ANom = {});
  static core::TPossede<core::TCustomParametre> MakeInteger(Integer AValeur, const String& ANom = {});
  static core::TPossede<core::TCustomParametre> MakeCardinal(core::Cardinal AValeur, const String& ANom = {});
  static core::TPossede<core::TCustomParametre> MakeChaine(const String& AValeur, const String& ANom = {});
  static core::TPossede<core::TCustomParametre> MakeReel(const String& ANom, double AValeur);
  static core::TPossede<core::TCustomParametre> MakeDateTime(const String& ANom, core::TDateTime AValeur);
  static core::TPossede<core::TCustomParametre> MakeInt64(const String& ANom, core::Int64 AValeur);
  static core::TPossede<core::TCustomParametre> MakeDomaine(const core::TypeDomaine& AValeur, const String& ANom = {});
  static void AddParametre(core::TCustomParametres& ATableau, Integer& ACompte, core::TPossede<core::TCustomParametre> AParametre);

  void SetPersistance(IPersistanceParametresBase* APersistance) { FPersistanceParametresBase = APersistance; }
  IPersistanceParametresBase* Persistance() const { return FPersistanceParametresBase; }
  void SetPublisher(TPublisherParametresBase* APublisher) { FPublisher = APublisher; }
  TPublisherParametresBase* Publisher() const { return FPublisher; }

 protected:
  IPersistanceParametresBase* FPersistanceParametresBase = nullptr;
  TPublisherParametresBase* FPublisher = nullptr;
};

}  // namespace objectdb
