#pragma once
// The base-file formatter base, the list of formatter classes of a product
// and the serialization context.
//
// A base file is read and written by a TNetFormatter of a class chosen for
// its format: the writing class is fixed for a product; on reading, each
// known class in turn is asked whether it recognises the file by its first
// 16-bit word (the signature) and its suffix. A formatter class is a
// TNetFormatterClass: the address of one static descriptor holding the
// class operations and the two constructors (ClasseNetFormatter<F>()).
//
// A formatter made over a base file borrows the stream of that file's
// formatter; one made over a formatter borrows that formatter's stream. Both
// raise on failures (exceptions on). A formatter lives for one read or one
// write.
#include <map>
#include <memory>
#include <vector>

#include "core/FormateurBinaire.h"
#include "core/Resultat.h"
#include "core/TypeVersion.h"
#include "objectdb/InterfacesNetBase.h"

namespace objectdb {

using core::Integer;
using core::String;
using core::TRef;
using core::Word;

// The product that writes a file.
enum class TypeProduitQuorvel : uint8_t {
  Tzq_NONASSIGNE,
  Tzq_MARVIX,
  Tzq_ZKT,
  Tzq_VELMARE,
  Tzq_Zq,
  Tzq_BASEUTILISATEUR,
  Tzq_TEST,
  Tzq_OUTIL
};

class TNetFichier;
class TNetFormatter;
class TCustomNetDonnee;
class TCommandeModification;
using PNetFormatter = std::unique_ptr<TNetFormatter, core::TLibereur>;

// "Class of TNetFormatter".
struct TNetFormatterClasse {
  String Nom;
  bool (*EstConcerneEnLecture)(Word ASignature, const String& ASuffixe, core::IFormatter* AFormatter);
  TypeProduitQuorvel (*GetProduitQuorvel)();
  Integer (*GetTailleEnteteFichier)();
  core::TEncodage (*GetEncodageFichier)();
  PNetFormatter (*Creer)(TNetFichier* ANetFichier);
  PNetFormatter (*CreerDepuisStream)(core::IFormatter* AFormatter);
};
using TNetFormatterClass = const TNetFormatterClasse*;

// What asking a file for its version found.
enum class TypeInfosVersionFichier : uint8_t {
  ivLues,              // the version and product of the file
  ivFichierAbsent,     // no such file
  ivFichierIllisible,  // the file could not be opened or read
  ivFormatInconnu,     // no class reads it, or its header is cut short
  ivSansVersion        // its format carries no version
};

// A file's reading class, product and version, as its header gives them.
struct TInfosVersionFichier {
  TypeInfosVersionFichier Etat = TypeInfosVersionFichier::ivFormatInconnu;
  TNetFormatterClass Classe = nullptr;
  TypeProduitQuorvel Produit = TypeProduitQuorvel::Tzq_NONASSIGNE;
  core::TypeVersion Version{};
  bool Lues() const { return Etat == TypeInfosVersionFichier::ivLues; }
};

// The descriptor of F, which gives the static class operations
// EstConcerneEnLecture, GetProduitQuorvel, GetTailleEnteteFichier and
// GetEncodageFichier and the two constructors.
template <class F>
TNetFormatterClass ClasseNetFormatter() {
  static const TNetFormatterClasse c{
      F::ClasseStatique()->Nom,
      &F::EstConcerneEnLecture,
      &F::GetProduitQuorvel,
      &F::GetTailleEnteteFichier,
      &F::GetEncodageFichier,
      +[](TNetFichier* ANetFichier) { return PNetFormatter(core::Creer<F>(ANetFichier)); },
      +[](core::IFormatter* AFormatter) { return PNetFormatter(core::Creer<F>(AFormatter)); },
  };
  return &c;
}

struct INetTranslateurNomNetDonnee : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{AB69B256-2F5A-4B71-80F4-A321DA8A1CF4}");
  virtual String TraduireNomNetDonnee(const String& ANom, const core::TypeVersion& AVersion) = 0;
};

class TNetFormatter : public core::TBinaryFormatter, public virtual INetTranslateurNomNetDonnee {
  QUORVEL_CLASSE(TNetFormatter, core::TBinaryFormatter)

 public:
  // Over the stream of the base file's formatter, whose encoding becomes
  // the class's.
  TNetFormatter(TNetFichier* ANetFichier, core::TEncodage AEncodage);
  // Over another formatter's stream, in its encoding; no base file.
  explicit TNetFormatter(core::IFormatter* AFormatter);

  [[nodiscard]] virtual TRef<core::IErreur> LireEnteteFichier() { return {}; }
  virtual bool NetDonneeSuivante() { return false; }
  [[nodiscard]] virtual TRef<core::IErreur> LireNetDonnee(TCustomNetDonnee*& ANetDonnee) {
    ANetDonnee = nullptr;
    return {};
  }
  virtual bool CommandeSuivante() { return false; }
  // Where the torn tail of the commands starts (-1 for none) once
  // CommandeSuivante has answered false: the file ends inside a command
  // record, as an append cut short leaves it.
  virtual int64_t DebutQueueCoupee() const { return -1; }
  // The command read is handed to the caller, who owns it.
  [[nodiscard]] virtual TRef<core::IErreur> LireCommande(core::TPossede<TCommandeModification>& ACommande);
  [[nodiscard]] virtual TRef<core::IErreur> EcrireEnteteFichier() { return {}; }
  [[nodiscard]] virtual TRef<core::IErreur> EcrireNetDonnee(TCustomNetDonnee*) { return {}; }
  [[nodiscard]] virtual TRef<core::IErreur> EcrireCommande(TCommandeModification*) { return {}; }
  String TraduireNomNetDonnee(const String& ANom, const core::TypeVersion&) override { return ANom; }
  [[nodiscard]] virtual TRef<core::IErreur> VerifierDonnee(TCustomNetDonnee*) { return {}; }
  [[nodiscard]] virtual TRef<core::IErreur> EcrireParametresBases() { return {}; }
  // Whether the file's version and product were read into the outputs.
  virtual TypeInfosVersionFichier InfosVersionFichier(core::TypeVersion& AVersion, TypeProduitQuorvel& AProduit) = 0;

  static core::TEncodage GetEncodageFichier() { return core::TEncodage::Utf8; }
  static bool EstConcerneEnLecture(Word, const String&, core::IFormatter*) { return false; }
  static Integer GetTailleEnteteFichier() { return 0; }

  TNetFichier* NetFichier() const { return FNetFichier; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

  TNetFichier* FNetFichier = nullptr;
};

struct IListeNetFormatterClass : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{2010B855-F1C3-4C45-8AEF-4FFC27F847D0}");
  virtual TNetFormatterClass GetNetFormatterEcriture() = 0;
  // The reading class of the file's content, nil when none.
  virtual TNetFormatterClass GetNetFormatterLecture(TNetFichier* ANetFichier) = 0;
  // The reading class's answer, once the file is found, opened and its class
  // chosen; the class is null unless one was chosen.
  virtual TInfosVersionFichier InfosVersionFichier(const String& ANomFichier) = 0;
  virtual TInfosVersionFichier InfosVersionFichierFormatter(core::IFormatter* AFormatter, const String& ASuffixe) = 0;
};

// A product's formatter classes; derived lists fill both fields in
// InitialiserFormatters. Detached: held by counted references.
class TListeNetFormatterClass : public core::TObjetInterfacable, public virtual IListeNetFormatterClass {
 public:
  TListeNetFormatterClass() : core::TObjetInterfacable(true) {}
  void AfterConstruction() override;

  TNetFormatterClass GetNetFormatterEcriture() override { return FNetFormatterEcriture; }
  TNetFormatterClass GetNetFormatterLecture(TNetFichier* ANetFichier) override;
  TInfosVersionFichier InfosVersionFichier(const String& ANomFichier) override;
  TInfosVersionFichier InfosVersionFichierFormatter(core::IFormatter* AFormatter, const String& ASuffixe) override;

  // The first reading class that accepts the content's signature (0 for a
  // content shorter than 2 bytes); the stream position is kept.
  TNetFormatterClass ChoisirClasseLecture(core::IFormatter* AFormatter, const String& ASuffixe);

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;
  virtual void InitialiserFormatters() = 0;

  TNetFormatterClass FNetFormatterEcriture = nullptr;
  std::vector<TNetFormatterClass> FNetFormattersClassLecture;
};

// The platform's list error of an unknown name.
class EListError : public std::runtime_error {
 public:
  explicit EListError(const std::string& AMessage) : std::runtime_error(AMessage) {}
};

// Names resolved by a reader to objects that already exist. Objects are not
// owned; interfaces are held. Names compare exactly. Detached.
class TContexteSerialisation : public core::TObjetInterfacable, public virtual IContexteSerialisation {
 public:
  TContexteSerialisation() : core::TObjetInterfacable(true) { ChangerResolutions(); }
  ~TContexteSerialisation() override { ChangerResolutions(); }

  // An unknown name raises EListError "Elément introuvable".
  core::TObject* ChercherObjetConnu(const String& ANom) override;
  // Its names change only through DeclarerObjetConnu.
  bool ResolutionsSuivies() override { return true; }
  // A nil object removes the name.
  void DeclarerObjetConnu(const String& ANom, core::TObject* AObjet) override;
  TRef<core::IInterface> ChercherInterfaceConnue(const String& ANom) override;
  void DeclarerInterfaceConnue(const String& ANom, const TRef<core::IInterface>& AInterface) override;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  std::map<String, core::TObject*> FObjetsConnus;
  std::map<String, TRef<core::IInterface>> FInterfacesConnues;
};

}  // namespace objectdb
