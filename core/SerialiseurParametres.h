#pragma once
// Parameter serializers: for each kind of value, its size, how to copy and
// clear it in memory, how to hold it in a value holder, and how to write it
// to a formatter and read it back; descriptions of call parameters and of
// record fields; CreerSerialisateurParametre builds the serializer of any
// described type.
//
// Two layouts live side by side. The declared layout (TailleMemoire,
// offsets of parameter and field descriptions) is the original 32-bit one:
// it travels in declarations and call frames and is computed from a fixed
// table (a reference is 4 bytes, an Extended 10, a record aligns its fields
// as the original compiler did), never from this machine. The native layout
// (where a field of a C++ record sits) is only used to reach memory here.
//
// A serializer read from a stream knows no native type: it can write and
// read values through its own holders, but refuses raw memory operations on
// addresses it is given.
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/DescriptionTypes.h"
#include "core/ObjetSerialisable.h"
#include "core/Serialisation.h"
#include "core/Tableaux.h"

namespace core {

enum class TypeModeParametre : uint8_t { mpEntrant, mpSortant, mpParReference };
using TypeModesParametre = TEnsemble<TypeModeParametre, 0, 2>;  // one byte

// A memory operation asked of a serializer that has no native type, or a
// frame offset outside the frame.
class EMemoireParametre : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class TInfoParametreServiceInvocable;
class TSerialisateurParametre;

// A value holder: storage for one value of a serializer's native type,
// constructed and cleared by that serializer.
class TConteneurParametre {
 public:
  TConteneurParametre(String ANom, TSerialisateurParametre* ASerialisateur);
  ~TConteneurParametre();
  TConteneurParametre(const TConteneurParametre&) = delete;
  TConteneurParametre& operator=(const TConteneurParametre&) = delete;

  const String& Nom() const { return FNom; }
  void* AdresseValeur() const { return FAdresseValeur; }
  template <class T>
  T& Valeur() const {
    return *static_cast<T*>(FAdresseValeur);
  }

 private:
  String FNom;
  TRef<IInterface> FGarde;  // keeps the serializer alive
  TSerialisateurParametre* FSerialisateur;
  std::unique_ptr<std::max_align_t[]> FStockage;
  void* FAdresseValeur;
};

class TSerialisateurParametre;

struct ISerialisateurParametre : virtual IInterface {
  static constexpr TGUID IID = GuidDe("{BAC53061-D6D5-4963-857D-48129418906F}");
  // The implementing object, reached without a run-time cast: the record
  // holders ask for it at every value they build, read or free.
  virtual TSerialisateurParametre* SerialisateurNatif() { return nullptr; }
  virtual TInfoParametreServiceInvocable* GetInfoSousParametreDeNom(const String& ANom) = 0;
  virtual TConteneurParametre* CreerConteneur(const String& ANom) = 0;
  virtual void DetruireConteneur(TConteneurParametre* AConteneur) = 0;
  virtual void LireAutresParametresSurPile(void* APile, Integer ATaillePile, TConteneurParametre* AConteneur) = 0;
  virtual void EcrireAutresParametresSurPile(void* APile, Integer ATaillePile, TConteneurParametre* AConteneur) = 0;
  virtual void CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) = 0;
  virtual void ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) = 0;
  virtual void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) = 0;
  virtual void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) = 0;
  // The declared (original) size of the value.
  virtual Integer TailleMemoire() = 0;
};

class TSerialisateurParametre : public TObjetSerialisable,
                                public virtual ISerialisateurParametre,
                                public virtual ITraceInfoInvocation {
  QUORVEL_CLASSE(TSerialisateurParametre, TObjetSerialisable)

 public:
  ~TSerialisateurParametre() override = default;

  TSerialisateurParametre* SerialisateurNatif() final { return this; }
  TInfoParametreServiceInvocable* GetInfoSousParametreDeNom(const String&) override { return nullptr; }
  TConteneurParametre* CreerConteneur(const String& ANom) override;
  void DetruireConteneur(TConteneurParametre* AConteneur) override;
  void LireAutresParametresSurPile(void*, Integer, TConteneurParametre*) override {}
  void EcrireAutresParametresSurPile(void*, Integer, TConteneurParametre*) override {}
  void CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) override;
  void ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) override;
  void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
  void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
  void TracerDeclaration(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

  // --- native work, on a value at an address ---
  virtual size_t TailleNative() const = 0;
  virtual size_t AlignementNatif() const { return alignof(std::max_align_t); }
  virtual void Construire(void* AValeur) const = 0;
  virtual void Detruire(void* AValeur) const = 0;
  virtual void Copier(const void* ASrc, void* ADst, bool ALibererDst) const = 0;
  virtual void Effacer(void* AValeur, bool ALiberer) const = 0;
  virtual void Ecrire(const void* AValeur, IFormatter& AFormateur, bool ASurPlace) const = 0;
  virtual void Lire(void* AValeur, IFormatter& AFormateur, bool ASurPlace) const = 0;
  // Whether the serializer was built from a native type (not read from a stream).
  bool AvecTypeNatif() const { return FTypeNatif; }

 protected:
  // Always detached: serializers are shared by counted references.
  TSerialisateurParametre() : TObjetSerialisable(true) {}
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;
  void VerifierTypeNatif() const;
  void EcrireBloc(IFormatter* AFormatter, const char16_t* ANom, const String& AValeur);

  bool FTypeNatif = false;
};

// Fixed-size values copied as their bytes; sets travel as their image.
class TSerialisateurParametreRaw : public TSerialisateurParametre {
  QUORVEL_CLASSE(TSerialisateurParametreRaw, TSerialisateurParametre)

 public:
  explicit TSerialisateurParametreRaw(bool = true) {}
  explicit TSerialisateurParametreRaw(Integer ATaille, const TDescriptionType* AType = nullptr);

  Integer TailleMemoire() override { return FTaille; }
  Integer Taille() const { return FTaille; }
  // The set type whose image is stored, null for plain bytes.
  const TDescriptionType* TypeEnsemble() const { return FType; }
  size_t TailleNative() const override { return FTailleNative; }
  size_t AlignementNatif() const override;
  void Construire(void* AValeur) const override;
  void Detruire(void*) const override {}
  void Copier(const void* ASrc, void* ADst, bool) const override;
  void Effacer(void* AValeur, bool) const override { Construire(AValeur); }
  void Ecrire(const void* AValeur, IFormatter& AFormateur, bool) const override;
  void Lire(void* AValeur, IFormatter& AFormateur, bool) const override;

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void TracerDeclaration(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 private:
  Integer FTaille = 0;
  size_t FTailleNative = 0;
  const TDescriptionType* FType = nullptr;  // for sets: image conversions
};

class TSerialisateurParametreString : public TSerialisateurParametre {
  QUORVEL_CLASSE(TSerialisateurParametreString, TSerialisateurParametre)

 public:
  explicit TSerialisateurParametreString(bool ANatif = true) { FTypeNatif = ANatif; }
  Integer TailleMemoire() override { return 4; }
  size_t TailleNative() const override { return sizeof(String); }
  size_t AlignementNatif() const override { return alignof(String); }
  void Construire(void* AValeur) const override;
  void Detruire(void* AValeur) const override;
  void Copier(const void* ASrc, void* ADst, bool) const override;
  void Effacer(void* AValeur, bool) const override;
  void Ecrire(const void* AValeur, IFormatter& AFormateur, bool) const override;
  void Lire(void* AValeur, IFormatter& AFormateur, bool) const override;
};

// Wide strings are the same UTF-16 strings here.
class TSerialisateurParametreWideString : public TSerialisateurParametreString {
  QUORVEL_CLASSE(TSerialisateurParametreWideString, TSerialisateurParametreString)

 public:
  using TSerialisateurParametreString::TSerialisateurParametreString;
};

class TSerialisateurParametreInterface : public TSerialisateurParametre {
  QUORVEL_CLASSE(TSerialisateurParametreInterface, TSerialisateurParametre)

 public:
  explicit TSerialisateurParametreInterface(bool = true) {}
  explicit TSerialisateurParametreInterface(const TGUID& AGuid) : FGuid(AGuid) { FTypeNatif = true; }
  Integer TailleMemoire() override { return 4; }
  size_t TailleNative() const override { return sizeof(TRef<IInterface>); }
  size_t AlignementNatif() const override { return alignof(TRef<IInterface>); }
  void Construire(void* AValeur) const override;
  void Detruire(void* AValeur) const override;
  void Copier(const void* ASrc, void* ADst, bool) const override;
  void Effacer(void* AValeur, bool) const override;
  void Ecrire(const void* AValeur, IFormatter& AFormateur, bool ASurPlace) const override;
  void Lire(void* AValeur, IFormatter& AFormateur, bool ASurPlace) const override;

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void TracerDeclaration(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  const TGUID& Guid() const { return FGuid; }

 private:
  TGUID FGuid{};
};

class TSerialisateurParametreObject : public TSerialisateurParametre {
  QUORVEL_CLASSE(TSerialisateurParametreObject, TSerialisateurParametre)

 public:
  explicit TSerialisateurParametreObject(bool ANatif = true) { FTypeNatif = ANatif; }
  Integer TailleMemoire() override { return 4; }
  size_t TailleNative() const override { return sizeof(TObject*); }
  size_t AlignementNatif() const override { return alignof(TObject*); }
  void Construire(void* AValeur) const override { *static_cast<TObject**>(AValeur) = nullptr; }
  void Detruire(void*) const override {}
  void Copier(const void* ASrc, void* ADst, bool ALibererDst) const override;
  void Effacer(void* AValeur, bool ALiberer) const override;
  void Ecrire(const void* AValeur, IFormatter& AFormateur, bool ASurPlace) const override;
  void Lire(void* AValeur, IFormatter& AFormateur, bool ASurPlace) const override;
};

class TSerialisateurParametreTableau : public TSerialisateurParametre {
  QUORVEL_CLASSE(TSerialisateurParametreTableau, TSerialisateurParametre)

 public:
  ~TSerialisateurParametreTableau() override;
  TInfoParametreServiceInvocable* GetInfoSousParametreDeNom(const String&) override;
  TRef<ISerialisateurParametre> SerialisateurElements() const;
  void SetSerialisateurElements(const TRef<ISerialisateurParametre>& AValeur);
  // Handed on to the elements, without a holder: an element may depend on
  // another parameter of the call (a number whose table a genre chooses).
  void LireAutresParametresSurPile(void* APile, Integer ATaillePile, TConteneurParametre* AConteneur) override;

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void TracerDeclaration(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 protected:
  TSerialisateurParametreTableau();
  TSerialisateurParametre& Element() const;
  std::unique_ptr<TInfoParametreServiceInvocable, TLibereur> FSousParametreElements;
};

class TSerialisateurParametreTableauTailleFixe : public TSerialisateurParametreTableau {
  QUORVEL_CLASSE(TSerialisateurParametreTableauTailleFixe, TSerialisateurParametreTableau)

 public:
  explicit TSerialisateurParametreTableauTailleFixe(bool = true) {}
  explicit TSerialisateurParametreTableauTailleFixe(Integer ANombreElements);
  Integer NombreElements() const { return FNombreElements; }

  Integer TailleMemoire() override;
  size_t TailleNative() const override { return Element().TailleNative() * static_cast<size_t>(FNombreElements); }
  size_t AlignementNatif() const override { return Element().AlignementNatif(); }
  void Construire(void* AValeur) const override;
  void Detruire(void* AValeur) const override;
  void Copier(const void* ASrc, void* ADst, bool ALibererDst) const override;
  void Effacer(void* AValeur, bool ALiberer) const override;
  void Ecrire(const void* AValeur, IFormatter& AFormateur, bool ASurPlace) const override;
  void Lire(void* AValeur, IFormatter& AFormateur, bool ASurPlace) const override;

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void TracerDeclaration(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 private:
  template <class F>
  void ChaqueElement(const void* AValeur, F&& f) const;
  Integer FNombreElements = 0;
};

// Dynamic arrays are std::vector values reached through their description.
class TSerialisateurParametreTableauDynamique : public TSerialisateurParametreTableau {
  QUORVEL_CLASSE(TSerialisateurParametreTableauDynamique, TSerialisateurParametreTableau)

 public:
  explicit TSerialisateurParametreTableauDynamique(bool = true) {}
  explicit TSerialisateurParametreTableauDynamique(const TDescriptionType* AType);

  Integer TailleMemoire() override { return 4; }
  size_t TailleNative() const override;
  void Construire(void* AValeur) const override;
  void Detruire(void* AValeur) const override;
  void Copier(const void* ASrc, void* ADst, bool ALibererDst) const override;
  void Effacer(void* AValeur, bool ALiberer) const override;
  void Ecrire(const void* AValeur, IFormatter& AFormateur, bool ASurPlace) const override;
  void Lire(void* AValeur, IFormatter& AFormateur, bool ASurPlace) const override;

 private:
  const TDescriptionType* FType = nullptr;
};

class TListeInfoParametresServiceInvocable;
class TPlanArticle;

class TSerialisateurParametreRecord : public TSerialisateurParametre {
  QUORVEL_CLASSE(TSerialisateurParametreRecord, TSerialisateurParametre)

 public:
  explicit TSerialisateurParametreRecord(bool = true);
  ~TSerialisateurParametreRecord() override;

  TInfoParametreServiceInvocable* GetInfoSousParametreDeNom(const String& ANom) override;
  TListeInfoParametresServiceInvocable& InfoChamps() const { return *FInfoChamps; }
  void SetTailles(Integer ATaille, size_t ATailleNative);

  Integer TailleMemoire() override { return FTaille; }
  size_t TailleNative() const override { return FTailleNative; }
  void Construire(void* AValeur) const override;
  void Detruire(void* AValeur) const override;
  void Copier(const void* ASrc, void* ADst, bool ALibererDst) const override;
  void Effacer(void* AValeur, bool ALiberer) const override;
  // Field by field through the formatter: the path of any formatter, and of
  // records the plan does not code.
  void Ecrire(const void* AValeur, IFormatter& AFormateur, bool ASurPlace) const override;
  void Lire(void* AValeur, IFormatter& AFormateur, bool ASurPlace) const override;
  // A holder's record goes through the record's plan when the formatter
  // allows it (PlanArticle.h), else field by field.
  void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
  void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
  // Built at first use, once the fields are all declared; null when the
  // record has a field the plan does not code.
  const TPlanArticle* Plan() const;

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void TracerDeclaration(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 private:
  mutable std::unique_ptr<TPlanArticle> FPlan;
  mutable bool FPlanEtabli = false;
  // Read from a stream: fields placed natively one after the other, each
  // declared field checked to lie inside the declared record.
  void DisposerChampsLus();
  Integer FTaille = 0;
  size_t FTailleNative = 0;
  std::unique_ptr<TListeInfoParametresServiceInvocable, TLibereur> FInfoChamps;
};

class TInfoParametreServiceInvocable : public TObjetSerialisable, public virtual ITraceInfoInvocation {
  QUORVEL_CLASSE(TInfoParametreServiceInvocable, TObjetSerialisable)

 public:
  explicit TInfoParametreServiceInvocable(bool ADetacher = false) : TObjetSerialisable(ADetacher) {}
  TInfoParametreServiceInvocable(String ANom, Integer AOffset, TypeModesParametre AModes,
                                 TRef<ISerialisateurParametre> ASerialisateur);

  String FNom;
  Integer FOffset = 0;  // declared position in a call frame or a record
  TypeModesParametre FModes;
  TRef<ISerialisateurParametre> FSerialisateur;
  bool FNePasLibererLaValeur = false;
  size_t FOffsetNatif = 0;  // where the field sits in this machine's record

  // The value's address in a frame of ATaillePile bytes; raises when the
  // offset (and the value, or the address it holds) is outside the frame.
  void* GetAdresseValeurSurPile(void* APile, Integer ATaillePile) const;
  void SetAdresseValeurSurPile(void* APile, Integer ATaillePile, void* AAdresse) const;
  bool RetourSurPlace() const;
  // The declared size rounded up to 4.
  Integer TailleSurPile() const;

  TInfoParametreServiceInvocable* GetInfoSousParametreDeNomEx(const String& ANom) const;
  TConteneurParametre* CreerConteneurEx() const;
  void DetruireConteneurEx(TConteneurParametre* AConteneur) const;
  void CopierMemoireEx(const void* APtrSrc, void* APtrDst, bool ALibererDst) const;
  void ReinitialiserMemoireEx(void* APtrValeur, bool ALibererValeur) const;
  void ConteneurVersFormateurEx(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) const;
  void FormateurVersConteneurEx(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) const;
  Integer TailleMemoireEx() const { return FSerialisateur ? FSerialisateur->TailleMemoire() : 0; }
  void SetSerialisateur(const TRef<ISerialisateurParametre>& AValeur) { FSerialisateur = AValeur; }
  TSerialisateurParametre* Serialisateur() const;

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void TracerDeclaration(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;
};

class TListeInfoParametresServiceInvocable : public TObjetSerialisable, public virtual ITraceInfoInvocation {
  QUORVEL_CLASSE(TListeInfoParametresServiceInvocable, TObjetSerialisable)

 public:
  explicit TListeInfoParametresServiceInvocable(bool ADetacher = false) : TObjetSerialisable(ADetacher) {}
  ~TListeInfoParametresServiceInvocable() override { SetNombreParametres(0); }

  Integer GetNombreParametres() const { return static_cast<Integer>(FInfoParametres.size()); }
  void SetNombreParametres(Integer AValeur);
  TInfoParametreServiceInvocable* GetInfoParametre(Integer AIndice) const;
  // "record.champ": the first part ignoring case and accents, the rest
  // through the description found.
  TInfoParametreServiceInvocable* GetInfoParametreDeNom(const String& AChemin) const;
  // Takes ownership.
  void Ajouter(std::unique_ptr<TInfoParametreServiceInvocable, TLibereur> AInfo);
  void Reserver(size_t ANombre) { FInfoParametres.reserve(ANombre); }

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void TracerDeclaration(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;

 private:
  std::vector<std::unique_ptr<TInfoParametreServiceInvocable, TLibereur>> FInfoParametres;
};

// Record layouts (declared and native) by field.
struct TypeInfoChampEnregistement {
  const TDescriptionType* PtrInfoChamp = nullptr;  // nil for the variant part
  Integer Offset = 0;                              // declared
  Integer Taille = 0;                              // declared
  String Nom;
  size_t OffsetNatif = 0;
};
using TypeInfoChampsEnregistement = std::vector<TypeInfoChampEnregistement>;
struct TypeInfoEnregistrement {
  Integer TailleTotale = 0;  // declared
  TypeInfoChampsEnregistement InfoChamps;
  size_t TailleNative = 0;
};

// The original 32-bit size and alignment of a described type.
Integer TailleDeclaree(const TDescriptionType& AType);
Integer AlignementDeclare(const TDescriptionType& AType);
TypeInfoEnregistrement InfoEnregistrement(const TDescriptionType& AType);

// The serializer of a described type, nil for a kind it does not handle.
// Classes met are appended to AClasses when given.
TRef<ISerialisateurParametre> CreerSerialisateurParametre(const TDescriptionType* AType, bool AOption = false,
                                                          TArrayOfClass* AClasses = nullptr);

}  // namespace core
