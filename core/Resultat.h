#pragma once
// Results returned instead of raising: a result has a message, says whether
// it is an error and whether it is a cancellation, and holds sub-results,
// so that an operation over many items returns one result gathering the
// failures. Results are detached objects shared by counted references and
// cross the network like any serializable object. EResultat carries a
// result through code that does not return results, and itself crosses the
// network as a serializable exception.
//
// Stored form (complete policy; the class name precedes it, written by the
// framework): temporary flag (Bool), Int32 count of sub-results, each
// sub-result as class name + contents; TErreur then adds its message
// (String). An exception is its message (String); EResultat adds its result
// (class name + contents, or "NIL").
//
// How a function says that something failed:
// - an exception means the operation did not happen;
// - a returned IResultat (or IErreur) means it happened, and holds the items
//   that did not: every function returning one is [[nodiscard]], and the
//   build refuses a caller that drops it (-Werror=unused-result). The caller
//   passes it up, checks it or merges it; a drop that is meant goes through
//   IgnorerResultat, which says why;
// - std::optional means "not there", which is no failure;
// - new code has no bool + String& AErreur out-parameter and no bare int
//   codes.
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "core/ObjetSerialisable.h"

namespace core {

struct IResultat;
using IResultats = std::vector<TRef<IResultat>>;

struct IResultat : virtual IInterface {
  static constexpr TGUID IID = GuidDe("{AC15BF1D-9D54-4066-8558-52E28EF62EC8}");
  virtual String GetMessage() = 0;
  virtual bool GetEstUneErreur() = 0;
  virtual bool GetEstAnnulation() = 0;
  virtual Integer NombreFils() = 0;
  virtual IResultats Fils() = 0;
  virtual IResultats Descendants() = 0;
  virtual void DeclencherException() = 0;
  virtual void Add(const TRef<IResultat>& AResultat) = 0;
  virtual void AddTo(const TRef<IResultat>& AResultat) = 0;

  String StrMessage() { return GetMessage(); }
  bool EstUneErreur() { return GetEstUneErreur(); }
  bool EstAnnulation() { return GetEstAnnulation(); }
};

struct IErreur : virtual IResultat {
  static constexpr TGUID IID = GuidDe("{7EDE7C0D-59E9-48A2-9F86-DB5750D81117}");
  // Makes AErreur a new TErreur(AMessage) when nil, then adds this error to it.
  virtual void AjouterA(TRef<IErreur>& AErreur, const String& AMessage) = 0;
};

class TResultat : public TObjetSerialisable, public virtual IResultat {
  QUORVEL_CLASSE(TResultat, TObjetSerialisable)

 public:
  // Always detached, whatever ADetacher says: a result frees itself on its
  // last release.
  explicit TResultat(bool ADetacher = true);
  ~TResultat() override;

  String GetMessage() override { return {}; }
  bool GetEstUneErreur() override { return false; }
  bool GetEstAnnulation() override { return false; }
  Integer NombreFils() override { return static_cast<Integer>(FFils.size()); }
  IResultats Fils() override { return FFils; }
  IResultats Descendants() override;
  void DeclencherException() override;
  void Add(const TRef<IResultat>& AResultat) override;
  void AddTo(const TRef<IResultat>& AResultat) override;

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;

 private:
  IResultats FFils;
};

class TErreur_ : public TResultat, public virtual IErreur {
  QUORVEL_CLASSE(TErreur_, TResultat)

 public:
  using TResultat::TResultat;
  bool GetEstUneErreur() override { return true; }
  void AjouterA(TRef<IErreur>& AErreur, const String& AMessage) override;

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;
};

class TErreur : public TErreur_ {
  QUORVEL_CLASSE(TErreur, TErreur_)

 public:
  explicit TErreur(String AMessage = {});
  String GetMessage() override { return FMessage; }
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 private:
  String FMessage;
};

class TErreurAnnulation : public TErreur {
  QUORVEL_CLASSE(TErreurAnnulation, TErreur)

 public:
  using TErreur::TErreur;
  bool GetEstAnnulation() override { return true; }
};

// Drops a result on purpose. APourquoi says why the caller may lose it; the
// call makes each such drop one search away.
inline void IgnorerResultat(const TRef<IResultat>& AResultat, StringView APourquoi) {
  static_cast<void>(AResultat);
  static_cast<void>(APourquoi);
}

// Raises an error result (EResultat), for code that does not return results;
// nil or a result that is no error passes.
inline void LeverSiErreur(const TRef<IResultat>& AResultat) {
  if (AResultat && AResultat->GetEstUneErreur()) AResultat->DeclencherException();
}

// A new error with that message, as a counted reference.
[[nodiscard]] TRef<IErreur> NouvelleErreur(const String& AMessage);

// An exception whose message and class cross the network. Its interface
// references are not counted: it is owned by the raising mechanism or by
// whoever holds it.
class EExceptionSerialisable : public TObject,
                               public std::exception,
                               public virtual ISerialisable,
                               public virtual IAvecMetaInfoClasse {
  QUORVEL_CLASSE(EExceptionSerialisable, void)

 public:
  explicit EExceptionSerialisable(const String& AMessage = {});
  EExceptionSerialisable(const EExceptionSerialisable& AAutre);
  ~EExceptionSerialisable() override;

  const char* what() const noexcept override { return FMessageUtf8.c_str(); }
  const String& Message() const { return FMessage; }
  void SetMessage(const String& AMessage);

  Integer QueryInterface(const TGUID& AIID, void** AObjet) override;
  Integer AddRef() override { return 1; }
  Integer Release() override { return 1; }

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  TRef<IMetaInfoClasse> GetMetaInfoClasse() override { return DeclarerMetaInfoClasse(ClasseType()); }

  // The entry of an exception class, with its instanciator attached once.
  static TRef<IMetaInfoClasse> DeclarerMetaInfoClasse(TClasse AClasse);
  static void DeclarerInstanciateurs(TClasse AClasse, IMetaInfoClasse* AMetaInfo);

 protected:
  virtual bool GetInterfacePropre(const TGUID& AIID, void** AObjet);

 private:
  String FMessage;
  std::string FMessageUtf8;
};

// Makes an exception of its class with the empty message.
class TInstanciateurExceptionSerialisable : public TCustomInstanciateur {
 public:
  using TCustomInstanciateur::TCustomInstanciateur;
  TPossede<TObject> Instancier() override;
};

struct IExceptionAvecResultat : virtual IInterface {
  static constexpr TGUID IID = GuidDe("{C275F90D-68F5-418E-82DF-A3280560C496}");
  [[nodiscard]] virtual TRef<IResultat> GetResultat() = 0;
};

class EResultat : public EExceptionSerialisable, public virtual IExceptionAvecResultat {
  QUORVEL_CLASSE(EResultat, EExceptionSerialisable)

 public:
  EResultat() = default;
  explicit EResultat(const String& AMessage) : EExceptionSerialisable(AMessage) {}
  // The message is the result's (empty for nil).
  explicit EResultat(const TRef<IResultat>& AResultat);
  EResultat(const EResultat&) = default;

  [[nodiscard]] TRef<IResultat> GetResultat() override { return FResultat; }
  // Wraps the carried result in AResultat (not nil) and takes its message.
  void AjouterResultatParent(const TRef<IResultat>& AResultat);

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;

 private:
  TRef<IResultat> FResultat;
};

// Raised for cancellations.
class EResultatAnnulation : public EResultat {
  QUORVEL_CLASSE(EResultatAnnulation, EResultat)

 public:
  using EResultat::EResultat;
};

// Gathers the result of a step under an error naming the operation: nothing
// when ASousResultat is nil; otherwise AErreur becomes a new TErreur(AMessage)
// when nil, and receives ASousResultat.
void AjouterAErreur(const TRef<IErreur>& ASousResultat, TRef<IErreur>& AErreur, const String& AMessage);
void AjouterAErreur(const TRef<IResultat>& ASousResultat, TRef<IErreur>& AErreur, const String& AMessage);
void AjouterAErreur(const TRef<IErreur>& ASousResultat, TRef<IResultat>& AErreur, const String& AMessage);
void AjouterAErreur(const TRef<IResultat>& ASousResultat, TRef<IResultat>& AErreur, const String& AMessage);

// An argument of a message pattern (%s, %d, %u, %x, %f; %% for a percent).
using TArgumentFormat = std::variant<String, Int64, double>;
String FormaterMessage(const String& AModele, std::initializer_list<TArgumentFormat> AArguments);

// The same, the message of a new error being the pattern formatted with the
// arguments (only when an error is made).
void AjouterAErreurFmt(const TRef<IErreur>& ASousResultat, TRef<IErreur>& AErreur, const String& AModele,
                       std::initializer_list<TArgumentFormat> AArguments);
void AjouterAErreurFmt(const TRef<IResultat>& ASousResultat, TRef<IErreur>& AErreur, const String& AModele,
                       std::initializer_list<TArgumentFormat> AArguments);
void AjouterAErreurFmt(const TRef<IErreur>& ASousResultat, TRef<IResultat>& AErreur, const String& AModele,
                       std::initializer_list<TArgumentFormat> AArguments);
void AjouterAErreurFmt(const TRef<IResultat>& ASousResultat, TRef<IResultat>& AErreur, const String& AModele,
                       std::initializer_list<TArgumentFormat> AArguments);

}  // namespace core
