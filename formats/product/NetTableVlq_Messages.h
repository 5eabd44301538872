#pragma once
// The sent letters (LETTREENVOYEE) and sent text messages (SMSENVOYE): tables
// common to the maker's products that the product base registers, after the
// shared tables, with their own suffix and no manager.
//
// - Both current layouts hold strings and travel field by field.
// - The person references go through the table of their kind
//   (TablePersonneDuGenre): zero allowed, no default; a kind without a
//   table (council president, any value past the last) leaves 0. A sent text
//   message to a company contact resolves it through the companies' table,
//   as a sent letter does.
#include <vector>

#include "core/ProprietesPubliees.h"
#include "formats/product/NetTableVlq.h"
#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/shared/NetXiQdrDisposition.h"
#include "model/queries/TablesQdrDeclarees.h"
#include "model/shared/TableQdr_LettreEnvoyee.h"
#include "model/shared/TableQdr_SMSEnvoye.h"

namespace formats::product {

// The names of the product tables (NetTableVlq.h), and these rows.
QUORVEL_TYPES_PARTAGES(TypeLettreEnvoyee, TypeSMSEnvoye)

namespace envoyes {
QUORVEL_CHAMPS_NET(Ident, Bidon, GenreDestinataire, GenreRessource, Categorie, CategorieCourrier, Bourrage1, Bourrage2,
                   IdentRessource, IdentDestinataire, Date, DateEnvoi, JQSMID, Commentaire, NomFichierArchive,
                   IdentLettreType, IdentSMSType, Texte, Destinataire, Telephone, TelDestinataire, CodeStatut, Erreur,
                   Cout)
QUORVEL_CHAMPS_NET(_GenreDestinataire, NomDestinataire, _GenreCible, NomCible, NomClasseCible, IdentCible, _Categorie,
                   IdentFichierExterne, NumeroFichierExterne, LibelleLettreType, NumeroLettreType, LibelleSMSType,
                   NumeroSMSType, ProduitEnvoyeur, EstExtrait)
using core::Byte;
using formats::shared::TIgnore;
using formats::shared::TReference;
}  // namespace envoyes

// The current layouts (57 and 78 bytes declared); the people's idents go
// with their kinds (TNetMessageEnvoyeCourant).
struct TypeNetLettreEnvoyee
    : formats::shared::TDispositionNetParChamps<
          57, envoyes::Ident<Cardinal>, envoyes::_GenreDestinataire<Integer>, envoyes::NomDestinataire<String>,
          envoyes::IdentDestinataire<Cardinal, envoyes::TIgnore>, envoyes::_GenreCible<Integer>,
          envoyes::NomCible<String>, envoyes::NomClasseCible<String>, envoyes::IdentCible<Cardinal, envoyes::TIgnore>,
          envoyes::_Categorie<Integer>, envoyes::DateEnvoi<core::TDateTime>,
          envoyes::IdentFichierExterne<
              Cardinal, envoyes::TReference<envoyes::NumeroFichierExterne<>, model::shared::TXiFichierExterne, true>>,
          envoyes::LibelleLettreType<String>,
          envoyes::IdentLettreType<
              Cardinal, envoyes::TReference<envoyes::NumeroLettreType<>, model::shared::TXiLettreTypeQDR, false>>,
          envoyes::ProduitEnvoyeur<model::shared::TypeProduitMessage>> {};

struct TypeNetSMSEnvoye
    : formats::shared::TDispositionNetParChamps<
          78, envoyes::Ident<Cardinal>, envoyes::JQSMID<String>, envoyes::DateEnvoi<core::TDateTime>,
          envoyes::_GenreCible<Integer>, envoyes::NomCible<String>, envoyes::NomClasseCible<String>,
          envoyes::IdentCible<Cardinal, envoyes::TIgnore>, envoyes::_GenreDestinataire<Integer>,
          envoyes::NomDestinataire<String>, envoyes::TelDestinataire<String>,
          envoyes::IdentDestinataire<Cardinal, envoyes::TIgnore>, envoyes::LibelleSMSType<String>,
          envoyes::IdentSMSType<Cardinal,
                                envoyes::TReference<envoyes::NumeroSMSType<>, model::shared::TXiSMSTypeQDR, false>>,
          envoyes::Texte<String>, envoyes::CodeStatut<Integer>, envoyes::Erreur<String>, envoyes::Cout<double>,
          envoyes::ProduitEnvoyeur<model::shared::TypeProduitMessage>,
          envoyes::EstExtrait<formats::shared::TBooleenStocke>> {};

// The in-memory table of the people of that kind (TypeGenreIndividuMessage
// ordinal) in the product base ABaseXi; nil for a kind without one.
objectdb::TXiClientServeur_* TablePersonneDuGenre(const objectdb::TBaseXi* ABaseXi, Integer AGenre);

template <class Row, class Stored, bool AEnteteQdr = false>
using TNetMessageEnvoye = formats::shared::TNetXiCommunProduitsMonoFichier<Row, Stored, AEnteteQdr>;

// The current layout of a sent message: the person references go through
// the table of their kind, before the other fields, which the layout's
// rules read and write.
template <class Row, class Stored>
class TNetMessageEnvoyeCourant : public TNetMessageEnvoye<Row, Stored> {
 public:
  using TBaseMessage = TNetMessageEnvoye<Row, Stored>;
  using TBaseMessage::TBaseMessage;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const Stored& N, Row& X, TypeNetCommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const Row& X, Stored& N, TypeNetCommande, Cardinal) override;
};

using formats::shared::TNetXiQdr;
QUORVEL_NET_QDR_CLASSE(TNetLettreEnvoyeeQdr, TNetMessageEnvoyeCourant<TypeLettreEnvoyee, TypeNetLettreEnvoyee>)
QUORVEL_NET_QDR_CLASSE(TNetSMSEnvoyeQDR, TNetMessageEnvoyeCourant<TypeSMSEnvoye, TypeNetSMSEnvoye>)

// ---- people of the tables read later ----

// Two errors as one: AErreur alone when AAutre is nil, AAutre alone when
// AErreur is, else both under a new parent of message AMessage.
void JoindreErreurs(TRef<core::IErreur>& AErreur, const TRef<core::IErreur>& AAutre, const String& AMessage);

// The person references of the sent messages that a load could not resolve
// when their row was read: the students', tutors' and companies' tables are
// the product's, read after these two. The product base runs it once the
// whole base is read, as a post-reading converter; a reference that then
// still names no row stays 0 and is reported as the reading reports it.
class TPersonnesMessagesApresLecture : public core::TObjetInterfacable, public virtual core::IConvertisseurPostLecture {
 public:
  static constexpr const char16_t* kNom = u"PersonnesMessagesApresLecture";
  // Owned by the converters dictionary that registers it.
  TPersonnesMessagesApresLecture() : core::TObjetInterfacable(false) {}

  // The row of ident AIdentMessage read by ANet names AIdent of APersonnes
  // as its target (ACible) or its recipient.
  template <class Row>
  void Differer(const objectdb::TNetXi& ANet, Cardinal AIdentMessage, bool ACible,
                objectdb::TXiClientServeur_* APersonnes, Cardinal AIdent) {
    FReferences.push_back(
        {ANet.Xi(), ANet.NomDonnee(), &AffecterPersonne<Row>, AIdentMessage, ACible, APersonnes, AIdent});
  }
  void ExecuterPostLecture() override;
  // The failures of the last pass, nil when none; forgotten once given.
  [[nodiscard]] TRef<core::IErreur> PrendreErreurs();
  // A load given up leaves nothing for the next one.
  void Oublier();

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  // The row ANumero of AMessages, of rows Row, names APersonne.
  template <class Row>
  static void AffecterPersonne(objectdb::TXiClientServeur_& AMessages, Cardinal ANumero, bool ACible,
                               Cardinal APersonne) {
    auto& messages = static_cast<objectdb::TXiClientServeur<Row>&>(AMessages);
    Row r;
    if (!messages.TryGet(ANumero, r)) return;
    (ACible ? r.NumeroCible : r.NumeroDestinataire) = APersonne;
    messages.ModifierArticle(ANumero, r);
  }
  struct TReference {
    objectdb::TXiClientServeur_* Messages;  // the base's, not owned
    String NomDonnee;
    void (*Affecter)(objectdb::TXiClientServeur_& AMessages, Cardinal ANumero, bool ACible, Cardinal APersonne);
    Cardinal IdentMessage;
    bool Cible;
    objectdb::TXiClientServeur_* Personnes;  // the base's, not owned
    Cardinal Ident;
  };
  std::vector<TReference> FReferences;  // in reading order
  TRef<core::IErreur> FErreurs;
};

// ---- older layouts, read only ----

using formats::shared::TChaineCourteStockee;
using formats::shared::TTexteAnsi;

// The current layout's fields the older letters lack but for the idents.
using TLettreChampsCourants =
    formats::shared::TGroupe<void, envoyes::_GenreDestinataire, envoyes::NomDestinataire, envoyes::IdentDestinataire,
                             envoyes::_GenreCible, envoyes::NomCible, envoyes::NomClasseCible, envoyes::IdentCible,
                             envoyes::_Categorie, envoyes::DateEnvoi, envoyes::IdentFichierExterne,
                             envoyes::LibelleLettreType, envoyes::ProduitEnvoyeur>;
// The timetabling letters: GenreDestinataire a TypeGenreDestinataireCourrier,
// Categorie a TypeGenreModeleCourrierZKT (before 15.0.0, ...Avant1500); the
// comment and the archive's name are not read.
struct TypeNetLettreEnvoyeeZKTAvant16_0_0
    : formats::shared::TAvantBrut<
          TypeNetLettreEnvoyee, 636, formats::shared::TRetireNonLu<TLettreChampsCourants>,
          formats::shared::TAjoutesApres<envoyes::Ident<>, envoyes::GenreDestinataire<envoyes::Byte>,
                                         envoyes::Categorie<envoyes::Byte>, envoyes::IdentRessource<Cardinal>,
                                         envoyes::Date<core::TDateTime>, envoyes::Commentaire<envoyes::Byte[102]>,
                                         envoyes::NomFichierArchive<envoyes::Byte[512]>>> {};
struct TypeNetLettreEnvoyeeZKTAvant15_0_0
    : formats::shared::TAvant<
          TypeNetLettreEnvoyeeZKTAvant16_0_0, 336, formats::shared::TRetype<envoyes::Commentaire<envoyes::Byte[51]>>,
          formats::shared::TRetype<envoyes::NomFichierArchive<envoyes::Byte[257]>>, formats::shared::TAligne> {};
struct TypeNetLettreEnvoyeeZKTAvant14_0_2
    : formats::shared::TAvant<TypeNetLettreEnvoyeeZKTAvant15_0_0, 96,
                              formats::shared::TRetype<envoyes::NomFichierArchive<envoyes::Byte[13]>>,
                              formats::shared::TSansBourrage, formats::shared::TAligne> {};

// This product's letters before 12.0.0: field by field, the kind and the
// category in the low byte of a Word; the archive's name is not read.
struct TypeNetLettreEnvoyeeVLQAvant12_0_0
    : formats::shared::TAvant<
          TypeNetLettreEnvoyee, 32, formats::shared::TRetire<TLettreChampsCourants>,
          formats::shared::TAjoutesApres<envoyes::Ident<>, envoyes::GenreRessource<core::Word>,
                                         envoyes::IdentRessource<Cardinal>, envoyes::Date<core::TDateTime>>,
          formats::shared::TAjoutesApres<envoyes::IdentLettreType<>, envoyes::Commentaire<String>,
                                         envoyes::NomFichierArchive<String>, envoyes::CategorieCourrier<core::Word>>> {
};

// This product's letters before 11.0.0: GenreRessource a
// TypeGenreRessourceCourrierEnvoye, CategorieCourrier a filler before 10.0.0.
struct TypeNetLettreEnvoyeeVLQAvant11_0_0
    : formats::shared::TAvantBrut<
          TypeNetLettreEnvoyeeVLQAvant12_0_0, 96, formats::shared::TRemplace<envoyes::Ident<>, envoyes::Bidon<Integer>>,
          formats::shared::TAjouteApres<envoyes::Bidon<>, envoyes::Ident<Cardinal>>,
          formats::shared::TRetype<envoyes::GenreRessource<envoyes::Byte>>,
          formats::shared::TRetype<envoyes::Commentaire<TTexteAnsi<51>>>,
          formats::shared::TRetype<envoyes::NomFichierArchive<envoyes::Byte[13]>>,
          formats::shared::TRetype<envoyes::CategorieCourrier<envoyes::Byte>>, formats::shared::TAligne> {};
// Before 10.0.0 the category byte is a filler: the same record, read so.
using TypeNetLettreEnvoyeeVLQAvant10_0_0 = TypeNetLettreEnvoyeeVLQAvant11_0_0;

// The current layout's fields that neither product's older text messages store.
using TSMSChampsCourants =
    formats::shared::TGroupe<void, envoyes::_GenreCible, envoyes::NomCible, envoyes::NomClasseCible,
                             envoyes::IdentCible, envoyes::_GenreDestinataire, envoyes::NomDestinataire,
                             envoyes::LibelleSMSType, envoyes::ProduitEnvoyeur, envoyes::EstExtrait>;
// The timetabling text messages: GenreDestinataire a TypeGenreIndividuMessage
// (before 15.0.0, a TypeGenreDestinataireCourrier).
// The text after the cost; read field by field by hand, so no field's rule applies.
struct TypeNetSMSEnvoyeZKTAvant16_0_0
    : formats::shared::TAvantBrut<
          TypeNetSMSEnvoye, 631, formats::shared::TRetireNonLu<TSMSChampsCourants, envoyes::TelDestinataire<>>,
          formats::shared::TAjouteApres<envoyes::DateEnvoi<>, envoyes::GenreDestinataire<envoyes::Byte>>,
          formats::shared::TRemplace<envoyes::Texte<>, envoyes::Telephone<TChaineCourteStockee<20>>>,
          formats::shared::TRetype<envoyes::JQSMID<TChaineCourteStockee<15>>>,
          formats::shared::TRetype<envoyes::Erreur<TChaineCourteStockee<100>>>,
          formats::shared::TAjoute<envoyes::Texte<TChaineCourteStockee<160>>>> {};
// Both products' older text messages store the message's id and the error
// as ANSI texts of 20 and 104 bytes.
using TSMSEnvoyeIdEtErreurAnsi =
    formats::shared::TDifferences<formats::shared::TRetype<envoyes::JQSMID<TTexteAnsi<20>>>,
                                  formats::shared::TRetype<envoyes::Erreur<TTexteAnsi<104>>>>;
struct TypeNetSMSEnvoyeZKTAvant15_0_0
    : formats::shared::TAvant<TypeNetSMSEnvoyeZKTAvant16_0_0, 352, TSMSEnvoyeIdEtErreurAnsi,
                              formats::shared::TRetype<envoyes::Telephone<TTexteAnsi<24>>>,
                              formats::shared::TRetype<envoyes::Texte<TTexteAnsi<168>>>, formats::shared::TAligne> {};

// This product's text messages: GenreRessource a TypeGenreRessourceSMS.
// The phone number after the text; read by hand too.
struct TypeNetSMSEnvoyeVLQAvant12_0_0
    : formats::shared::TAvantBrut<
          TypeNetSMSEnvoye, 725, formats::shared::TRetireNonLu<TSMSChampsCourants, envoyes::IdentDestinataire<>>,
          formats::shared::TRemplace<envoyes::TelDestinataire<>, envoyes::GenreRessource<envoyes::Byte>>,
          formats::shared::TAjouteApres<envoyes::GenreRessource<>, envoyes::IdentRessource<Cardinal>>,
          formats::shared::TAjoutesApres<envoyes::Texte<>, envoyes::Destinataire<TChaineCourteStockee<46>>,
                                         envoyes::TelDestinataire<TChaineCourteStockee<20>>>,
          formats::shared::TRetype<envoyes::JQSMID<TChaineCourteStockee<15>>>,
          formats::shared::TRetype<envoyes::Texte<TChaineCourteStockee<160>>>,
          formats::shared::TRetype<envoyes::Erreur<TChaineCourteStockee<100>>>> {};
struct TypeNetSMSEnvoyeVLQAvant11_0_0
    : formats::shared::TAvant<TypeNetSMSEnvoyeVLQAvant12_0_0, 392, TSMSEnvoyeIdEtErreurAnsi,
                              formats::shared::TRetype<envoyes::Texte<TTexteAnsi<161>>>,
                              formats::shared::TRetype<envoyes::Destinataire<TTexteAnsi<47>>>,
                              formats::shared::TRetype<envoyes::TelDestinataire<TTexteAnsi<24>>>,
                              formats::shared::TAligne> {};

// The classes that read them, one a layout, are the reading's own.

// Registers the sent text messages, then the sent letters, each in the
// layout that a base of ANetBase's product and version reads.
void DeclarerMessagesEnvoyes(formats::shared::TNetBaseQdr& ANetBase);

}  // namespace formats::product
