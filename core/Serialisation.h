#pragma once
// The serialization framework: the formatter interface IFormatter (typed
// values, strings, GUIDs, class references, raw bytes, named blocks, and
// objects written polymorphically by their registered class name), its
// abstract base TCustomFormatter, and the format policies that decide which
// part of an object is written.
//
// Contents carry no member names or tags: each class writes its members in
// a fixed order and reads them back in that order. Every operation answers
// the number of bytes it moved, or -1 when it failed with exceptions off.
#include <memory>
#include <stdexcept>
#include <string>

#include "core/DescriptionTypes.h"
#include "core/Flux.h"
#include "core/MetaInfo.h"
#include "core/ObjetInterfacable.h"

namespace core {

// Stream failures with WithExceptions set.
class EReadError : public EFluxLecture {
 public:
  EReadError();
};
class EWriteError : public EFluxEcriture {
 public:
  EWriteError();
};
// A class name read that the registry does not know (or cannot instantiate).
class EMetaInfoManquante : public std::runtime_error {
 public:
  explicit EMetaInfoManquante(const String& ANom);
  String Nom;
};
// A value kind the formatter cannot write or read.
class EGenreNonGere : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// Writing with a read-only old-format policy.
class EFormatAncienEnEcriture : public std::runtime_error {
 public:
  EFormatAncienEnEcriture();
};
// Writing an object that has no meta-information (its class cannot be named).
class EObjetSansMetaInfo : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Text encoding of strings on a stream; the system uses UTF-8 everywhere.
enum class TEncodage : uint8_t { Utf8, Ansi, Utf16LE };
std::string EncoderTexte(StringView ATexte, TEncodage AEncodage);
// The same into ASortie, whose content it replaces and whose storage it
// keeps: a formatter writes names and values by the thousand.
void EncoderTexteDans(StringView ATexte, TEncodage AEncodage, std::string& ASortie);
String DecoderTexte(const uint8_t* AOctets, size_t ATaille, TEncodage AEncodage);

struct IFormatter;
class TCustomFormatSerialisation;
// A policy is used through its class operations only: its "class reference"
// is the address of its one instance.
using TypeClasseFormatSerialisation = const TCustomFormatSerialisation*;

struct IFormatter : virtual IInterface {
  static constexpr TGUID IID = GuidDe("{C69B3581-A8CD-40B4-A22A-2E1B4DFB30B3}");

  virtual Integer WriteBool(bool AValeur) = 0;
  virtual Integer ReadBool(bool& AValeur) = 0;
  virtual Integer WriteChar(char16_t AValeur) = 0;
  virtual Integer ReadChar(char16_t& AValeur) = 0;
  virtual Integer WriteShortInt(ShortInt AValeur) = 0;
  virtual Integer ReadShortInt(ShortInt& AValeur) = 0;
  virtual Integer WriteSmallInt(SmallInt AValeur) = 0;
  virtual Integer ReadSmallInt(SmallInt& AValeur) = 0;
  virtual Integer WriteLongInt(Integer AValeur) = 0;
  virtual Integer ReadLongInt(Integer& AValeur) = 0;
  virtual Integer WriteInt64(Int64 AValeur) = 0;
  virtual Integer ReadInt64(Int64& AValeur) = 0;

  virtual Integer WriteInteger(Integer AValeur) = 0;
  virtual Integer ReadInteger(Integer& AValeur) = 0;

  virtual Integer WriteByte(Byte AValeur) = 0;
  virtual Integer ReadByte(Byte& AValeur) = 0;
  virtual Integer WriteWord(Word AValeur) = 0;
  virtual Integer ReadWord(Word& AValeur) = 0;
  virtual Integer WriteLongWord(Cardinal AValeur) = 0;
  virtual Integer ReadLongWord(Cardinal& AValeur) = 0;

  virtual Integer WriteCardinal(Cardinal AValeur) = 0;
  virtual Integer ReadCardinal(Cardinal& AValeur) = 0;

  virtual Integer WriteSingle(float AValeur) = 0;
  virtual Integer ReadSingle(float& AValeur) = 0;
  virtual Integer WriteDouble(double AValeur) = 0;
  virtual Integer ReadDouble(double& AValeur) = 0;
  virtual Integer WriteExtended(long double AValeur) = 0;
  virtual Integer ReadExtended(long double& AValeur) = 0;

  virtual Integer WriteReal(double AValeur) = 0;
  virtual Integer ReadReal(double& AValeur) = 0;

  virtual Integer WriteTDateTime(TDateTime AValeur) = 0;
  virtual Integer ReadTDateTime(TDateTime& AValeur) = 0;
  virtual Integer WriteString(const String& AValeur) = 0;
  virtual Integer ReadString(String& AValeur) = 0;

  virtual Integer WriteTClass(TClasse AValeur) = 0;
  virtual Integer ReadTClass(TClasse& AValeur) = 0;
  virtual Integer WriteGUID(const TGUID& AValeur) = 0;
  virtual Integer ReadGUID(TGUID& AValeur) = 0;

  virtual Integer WriteBuffer(const void* AValeur, Integer ATaille) = 0;
  virtual Integer ReadBuffer(void* AValeur, Integer ATaille) = 0;
  virtual Integer PrmWrite(const void* AValeur, const TDescriptionType* APtrTypeInfo) = 0;
  virtual Integer PrmRead(void* AValeur, const TDescriptionType* APtrTypeInfo) = 0;

  virtual Integer WriteStartingBlock(const String& ANom) = 0;
  virtual Integer ReadStartingBlock(const String& ANom) = 0;
  virtual Integer WriteEndingBlock() = 0;
  virtual Integer ReadEndingBlock() = 0;

  virtual TStream* GetStream() = 0;
  // The stream, when this formatter's values are the plain binary encoding
  // with UTF-8 strings: the record plans then code on it directly. Null for
  // any other formatter.
  virtual TStream* FluxBrutUtf8() { return nullptr; }
  virtual TEncodage GetEncodage() = 0;
  virtual void SetEncodage(TEncodage AEncodage) = 0;
  virtual bool GetWithExceptions() = 0;
  virtual void SetWithExceptions(bool AValeur) = 0;
  // The serialization context (its IContexteSerialisation is asked for by
  // those who use one); nil unless set.
  virtual TRef<IInterface> GetContexte() = 0;
  virtual void SetContexte(const TRef<IInterface>& AContexte) = 0;
  // The same context, lent: valid while the formatter keeps it. For a reader
  // asking it for every value, where taking a reference costs more than the ask.
  virtual IInterface* ContexteEmprunte() = 0;

  virtual void SerialiserInterface(IInterface* AInterface, TypeClasseFormatSerialisation AFormat) = 0;
  // An owned object read here is detached (its last reference frees it); an
  // object no reference frees (an exception) is read and dropped: nil.
  virtual TRef<IInterface> DeserialiserInterface(TypeClasseFormatSerialisation AFormat) = 0;
  virtual void SerialiserObjet(TObject* AObjet, TypeClasseFormatSerialisation AFormat) = 0;
  // The object read, nil after "NIL". The caller holds it; one whose class
  // makes it detached (results and errors) comes uncounted, so that the
  // holder either frees it or adopts it in a reference. One read with the
  // temporary flag is also held by the thread's collector: a holder that
  // keeps it past the message takes it back (SetTemporaire(false)).
  virtual TPossede<TObject> DeserialiserObjet(TypeClasseFormatSerialisation AFormat) = 0;
};
// Formatters that serializers of simple types are given.
using IFormatterTypesSimples = IFormatter;

// Interfaces through which the policies reach an object's contents.
struct ISerialisable : virtual IInterface {
  static constexpr TGUID IID = GuidDe("{F6766612-2D48-4121-A057-46E58AF0585A}");
  virtual void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
};
struct ITraceInfoInvocation : virtual IInterface {
  static constexpr TGUID IID = GuidDe("{D4A6F564-CD4E-408B-98B6-96CCB6025934}");
  virtual void TracerDeclaration(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
};
struct IDeclarationObjet : virtual IInterface {
  static constexpr TGUID IID = GuidDe("{70BE343D-8445-4E96-8D70-F5A4BD382C9D}");
  virtual void SerialiserDeclaration(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserDeclaration(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
};
struct ISerialisableElements : virtual IInterface {
  static constexpr TGUID IID = GuidDe("{AAFF827C-3801-422D-9B48-C8EE525F3E50}");
  virtual void SerialiserElements(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserElements(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
};
struct ISerialisableFichierCommandes : virtual IInterface {
  static constexpr TGUID IID = GuidDe("{E6ADD6D5-013E-48E1-A802-9EACCB18B426}");
  virtual void SerialiserFichierCommandes(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserFichierCommandes(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
};
struct ILectureFichierCommandesPlusFormat : virtual IInterface {
  static constexpr TGUID IID = GuidDe("{0AC4070A-43C5-4752-BCAE-F31F25003DDD}");
  virtual void DeserialiserPlusFormat(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
};
struct ILectureAvantArticleNetXiSerialise : virtual IInterface {
  static constexpr TGUID IID = GuidDe("{7200DF01-7484-4F81-9318-53C7E8302601}");
  virtual void DeserialiserAvantArticleNetXiSerialise(IFormatter* AFormatter,
                                                      TypeClasseFormatSerialisation AFormat) = 0;
};
struct ISerialisationRequete : virtual IInterface {
  static constexpr TGUID IID = GuidDe("{3F828176-B7DA-4D94-90E9-EB1D10C367B5}");
  virtual void SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
};
struct ISerialisationReponse : virtual IInterface {
  static constexpr TGUID IID = GuidDe("{6B787D55-DE66-44C9-B1AD-CD53F57D8B4D}");
  virtual void SerialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
};

// Format policies: stateless, one instance each (Format()), registered in
// the meta-information registry at start-up.
class TCustomFormatSerialisation {
  QUORVEL_CLASSE(TCustomFormatSerialisation, void)

 public:
  virtual ~TCustomFormatSerialisation() = default;
  virtual void SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const = 0;
  virtual void DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const = 0;
  // The contents of an object the reader already holds: no class name.
  void SerialiserObjet(TObject* AObjet, IFormatter* AFormatter) const;
  void DeserialiserObjet(TObject* AObjet, IFormatter* AFormatter) const;
};

#define QUORVEL_FORMAT_SERIALISATION(C, Parent)                                          \
  QUORVEL_CLASSE(C, Parent)                                                              \
                                                                                         \
 public:                                                                                 \
  static TypeClasseFormatSerialisation Format();                                         \
  void SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override; \
  void DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;

class TFSComplet : public TCustomFormatSerialisation {
  QUORVEL_FORMAT_SERIALISATION(TFSComplet, TCustomFormatSerialisation)
};
class TFSTraceInfoInvocation : public TFSComplet {
  QUORVEL_FORMAT_SERIALISATION(TFSTraceInfoInvocation, TFSComplet)
};
class TFSDeclarationObjet : public TFSComplet {
  QUORVEL_FORMAT_SERIALISATION(TFSDeclarationObjet, TFSComplet)
};
class TFSElements : public TFSComplet {
  QUORVEL_FORMAT_SERIALISATION(TFSElements, TFSComplet)
};
class TFSFichierCommandes : public TFSComplet {
  QUORVEL_FORMAT_SERIALISATION(TFSFichierCommandes, TFSComplet)
};
class TFSFichierCommandesPlusFormat : public TFSFichierCommandes {
  QUORVEL_FORMAT_SERIALISATION(TFSFichierCommandesPlusFormat, TFSFichierCommandes)
};
class TFSFichierCommandesAvantArticleNetXiSerialise : public TFSFichierCommandes {
  QUORVEL_FORMAT_SERIALISATION(TFSFichierCommandesAvantArticleNetXiSerialise, TFSFichierCommandes)
};
class TFSModeRequete : public TFSComplet {
  QUORVEL_FORMAT_SERIALISATION(TFSModeRequete, TFSComplet)
};
class TFSModeReponse : public TFSComplet {
  QUORVEL_FORMAT_SERIALISATION(TFSModeReponse, TFSComplet)
};

// The abstract formatter: fields, accessors, the non-virtual derived
// operations, objects and class references by registry name, and the base
// table of typed values.
class TCustomFormatter : public TObjetInterfacable, public virtual IFormatter {
  QUORVEL_CLASSE(TCustomFormatter, void)

 public:
  // Without a stream the formatter makes an empty memory stream of its own.
  TCustomFormatter(TEncodage AEncodage, bool AAvecExceptions, TStream* AStream, bool AOwnedStream,
                   IInterface* AConteneur = nullptr);
  ~TCustomFormatter() override;

  TStream* GetStream() override { return FStream; }
  TEncodage GetEncodage() override { return FEncodage; }
  void SetEncodage(TEncodage AEncodage) override { FEncodage = AEncodage; }
  bool GetWithExceptions() override { return FWithExceptions; }
  void SetWithExceptions(bool AValeur) override { FWithExceptions = AValeur; }
  TRef<IInterface> GetContexte() override { return FContexte; }
  IInterface* ContexteEmprunte() override { return FContexte.Get(); }
  void SetContexte(const TRef<IInterface>& AContexte) override { FContexte = AContexte; }

  // The formatter's own stream (not the innermost block).
  TStream* Stream() const { return FStream; }

  virtual Integer WriteMetaInfo(IMetaInfo* AMetaInfo);
  // Reads a name: nil after "NIL"; the unknown-name exception otherwise.
  virtual TRef<IMetaInfo> ReadMetaInfo();
  virtual Integer GetTaillePreambule() { return 0; }
  virtual Integer GetTailleConclusion() { return 0; }

  Integer WriteInteger(Integer AValeur) final { return WriteLongInt(AValeur); }
  Integer ReadInteger(Integer& AValeur) final;
  Integer WriteCardinal(Cardinal AValeur) final { return WriteLongWord(AValeur); }
  Integer ReadCardinal(Cardinal& AValeur) final;
  Integer WriteReal(double AValeur) final { return WriteDouble(AValeur); }
  Integer ReadReal(double& AValeur) final;
  Integer WriteTDateTime(TDateTime AValeur) override { return WriteDouble(AValeur); }
  Integer ReadTDateTime(TDateTime& AValeur) override { return ReadDouble(AValeur); }

  Integer WriteTClass(TClasse AValeur) override;
  Integer ReadTClass(TClasse& AValeur) override;
  Integer WriteBuffer(const void* AValeur, Integer ATaille) override;
  Integer ReadBuffer(void* AValeur, Integer ATaille) override;
  Integer PrmWrite(const void* AValeur, const TDescriptionType* APtrTypeInfo) override;
  Integer PrmRead(void* AValeur, const TDescriptionType* APtrTypeInfo) override;

  void SerialiserInterface(IInterface* AInterface, TypeClasseFormatSerialisation AFormat) final;
  TRef<IInterface> DeserialiserInterface(TypeClasseFormatSerialisation AFormat) final;
  void SerialiserObjet(TObject* AObjet, TypeClasseFormatSerialisation AFormat) final;
  TPossede<TObject> DeserialiserObjet(TypeClasseFormatSerialisation AFormat) final;

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;
  // Makes the object named next on the stream (nil after "NIL").
  TPossede<TObject> LireEtInstancier();
  [[noreturn]] void ErreurGenre(bool AEcriture, const TDescriptionType* APtrTypeInfo);

  // Objects read inside objects: a stream nesting deeper than this is
  // refused as damaged rather than exhausting the stack.
  static constexpr Integer kProfondeurMaximale = 256;
  Integer FProfondeur = 0;

  bool FOwnedStream;
  bool FWithExceptions;
  TStream* FStream;
  TEncodage FEncodage;
  TRef<IInterface> FContexte;

 private:
  std::unique_ptr<TStream> FStreamPossede;
};

}  // namespace core
