#include "serverlink/SerialisateursArticles.h"

#include <cstring>
#include <mutex>
#include <set>

#include "objectdb/InterfacesNetBase.h"
#include "serverlink/InvocationService.h"

namespace serverlink {

using core::Byte;
using core::Cardinal;
using core::Integer;
using core::String;
using objectdb::TXiClientServeur_;
using objectdb::VerifierLu;

ENumeroSansTable::ENumeroSansTable()
    : core::EResultat(String(u"Il ne peut pas y avoir de numéro associé à cette valeur du genre")) {}

// ---- numbers ----

void TSerialisateurParametreCardinal::Copier(const void* ASrc, void* ADst, bool) const {
  std::memcpy(ADst, ASrc, sizeof(Cardinal));
}

namespace {
// The table of a name read from a description (nullptr for "").
TXiClientServeur_* TableDeNom(core::IFormatter* AFormatter, const String& ANom) {
  if (ANom.empty()) return nullptr;
  auto* table = objectdb::TableDeNomPersistant(AFormatter, ANom);
  if (!table) throw core::EResultat(u"Table inconnue du contexte de sérialisation : " + ANom);
  return table;
}

String NomDeTable(const TXiClientServeur_* ATable) {
  if (!ATable) return {};
  String nom = objectdb::NomPersistantDeTable(ATable);
  if (nom.empty()) throw core::EResultat(String(u"Table sans forme persistante : elle ne peut être nommée"));
  return nom;
}
}  // namespace

void TSerialisateurNumeroArticle::Ecrire(const void* AValeur, core::IFormatter& AFormateur, bool) const {
  const Cardinal numero = static_cast<const TConteneurParametreCardinal*>(AValeur)->FValeur;
  if (!FXiClientServeur && numero != 0) throw core::EResultat(String(u"Numéro d'article sans table"));
  VerifierLu(AFormateur.WriteCardinal(FXiClientServeur ? FXiClientServeur->NumeroEnIdentEx(numero) : 0));
}

void TSerialisateurNumeroArticle::Lire(void* AValeur, core::IFormatter& AFormateur, bool) const {
  Cardinal ident = 0;
  VerifierLu(AFormateur.ReadCardinal(ident));
  if (!FXiClientServeur && ident != 0) throw core::EResultat(String(u"Numéro d'article sans table"));
  static_cast<TConteneurParametreCardinal*>(AValeur)->FValeur =
      FXiClientServeur ? FXiClientServeur->IdentEnNumeroEx(ident) : 0;
}

void TSerialisateurNumeroArticle::SerialiserTout(core::IFormatter* AFormatter,
                                                 core::TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreCardinal::SerialiserTout(AFormatter, AFormat);
  VerifierLu(AFormatter->WriteString(NomDeTable(FXiClientServeur)));
}

void TSerialisateurNumeroArticle::DeserialiserTout(core::IFormatter* AFormatter,
                                                   core::TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreCardinal::DeserialiserTout(AFormatter, AFormat);
  String nom;
  VerifierLu(AFormatter->ReadString(nom));
  FXiClientServeur = TableDeNom(AFormatter, nom);
}

void TSerialisateurNumeroArticle::TracerDeclaration(core::IFormatter* AFormatter,
                                                    core::TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreCardinal::TracerDeclaration(AFormatter, AFormat);
  EcrireBloc(AFormatter, u"NomTable", NomDeTable(FXiClientServeur));
}

// ---- numbers and genres ----

TSerialisateurNumeroEtGenreArticle::TSerialisateurNumeroEtGenreArticle(bool)
    : FInfoParametreGenrePossede(core::Creer<core::TInfoParametreServiceInvocable>(false)),
      FInfoParametreGenre(FInfoParametreGenrePossede.get()) {}

TSerialisateurNumeroEtGenreArticle::TSerialisateurNumeroEtGenreArticle(
    core::TInfoParametreServiceInvocable* AInfoParametreGenre, std::vector<TXiClientServeur_*> ATables)
    : FInfoParametreGenre(AInfoParametreGenre), FTables(std::move(ATables)) {}

TSerialisateurNumeroEtGenreArticle::~TSerialisateurNumeroEtGenreArticle() = default;

TXiClientServeur_* TSerialisateurNumeroEtGenreArticle::TableDuGenre(Byte AGenre) const {
  // A genre beyond the tables has no table either.
  if (AGenre >= FTables.size()) throw ENumeroSansTable();
  return FTables[AGenre];
}

void TSerialisateurNumeroEtGenreArticle::LireAutresParametresSurPile(void* AArguments, Integer,
                                                                     core::TConteneurParametre* AConteneur) {
  const auto* v = static_cast<const TVecteurArguments*>(AArguments);
  if (!v || !FInfoParametreGenre) return;
  for (Integer k = 0, n = v->Parametres->GetNombreParametres(); k < n; ++k) {
    if (v->Parametres->GetInfoParametre(k)->FNom != FInfoParametreGenre->FNom) continue;
    const Byte genre = *static_cast<const Byte*>(v->Arguments[k]);
    if (FElementDeTableau)
      FGenreAppel = genre;
    else if (AConteneur)
      AConteneur->Valeur<TConteneurNumeroEtGenreArticle>().FGenre = genre;
    return;
  }
}

void TSerialisateurNumeroEtGenreArticle::Ecrire(const void* AValeur, core::IFormatter& AFormateur, bool) const {
  const Cardinal numero = static_cast<const TConteneurParametreCardinal*>(AValeur)->FValeur;
  const Byte genre = FElementDeTableau ? FGenreAppel : static_cast<const TConteneurNumeroEtGenreArticle*>(AValeur)->FGenre;
  TXiClientServeur_* table = TableDuGenre(genre);
  if (!table && numero != 0) throw ENumeroSansTable();
  const Cardinal ident = table ? table->NumeroEnIdentEx(numero) : 0;
  VerifierLu(AFormateur.WriteByte(genre));
  VerifierLu(AFormateur.WriteCardinal(ident));
}

void TSerialisateurNumeroEtGenreArticle::Lire(void* AValeur, core::IFormatter& AFormateur, bool) const {
  Byte genre = 0;
  Cardinal ident = 0;
  VerifierLu(AFormateur.ReadByte(genre));
  VerifierLu(AFormateur.ReadCardinal(ident));
  TXiClientServeur_* table = TableDuGenre(genre);
  if (!table && ident != 0) throw ENumeroSansTable();
  // An array's element holds the number alone.
  if (!FElementDeTableau) static_cast<TConteneurNumeroEtGenreArticle*>(AValeur)->FGenre = genre;
  static_cast<TConteneurParametreCardinal*>(AValeur)->FValeur = table ? table->IdentEnNumeroEx(ident) : 0;
}

void TSerialisateurNumeroEtGenreArticle::SerialiserTout(core::IFormatter* AFormatter,
                                                        core::TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreCardinal::SerialiserTout(AFormatter, AFormat);
  AFormatter->SerialiserObjet(FInfoParametreGenre, AFormat);
  VerifierLu(AFormatter->WriteInteger(static_cast<Integer>(FTables.size())));
  for (auto* t : FTables) VerifierLu(AFormatter->WriteString(NomDeTable(t)));
}

void TSerialisateurNumeroEtGenreArticle::DeserialiserTout(core::IFormatter* AFormatter,
                                                          core::TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreCardinal::DeserialiserTout(AFormatter, AFormat);
  core::TPossede<core::TObject> lu = AFormatter->DeserialiserObjet(AFormat);
  auto info = core::PossedeComme<core::TInfoParametreServiceInvocable>(lu);
  if (!info) throw EDescriptionRefusee(String(u"Description du paramètre de genre attendue"));
  FInfoParametreGenrePossede = std::move(info);
  FInfoParametreGenre = FInfoParametreGenrePossede.get();
  Integer n = 0;
  VerifierLu(AFormatter->ReadInteger(n));
  // Each name takes at least its 4-byte length; a genre has at most 256 values.
  if (n < 0 || n > 256) throw core::EReadError();
  if (core::TStream* s = AFormatter->GetStream(); s && static_cast<int64_t>(n) * 4 > s->Restant())
    throw core::EReadError();
  std::vector<TXiClientServeur_*> tables;
  for (Integer i = 0; i < n; ++i) {
    String nom;
    VerifierLu(AFormatter->ReadString(nom));
    tables.push_back(TableDeNom(AFormatter, nom));
  }
  FTables = std::move(tables);
}

void TSerialisateurNumeroEtGenreArticle::TracerDeclaration(core::IFormatter* AFormatter,
                                                           core::TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreCardinal::TracerDeclaration(AFormatter, AFormat);
  EcrireBloc(AFormatter, u"InfoParametreGenre", FInfoParametreGenre ? FInfoParametreGenre->FNom : String());
  AFormatter->WriteStartingBlock(u"Tables");
  for (auto* t : FTables) EcrireBloc(AFormatter, u"Table", t ? NomDeTable(t) : String(u"NIL"));
  AFormatter->WriteEndingBlock();
}

// ---- records ----

Integer TailleDeclareeArticle(const TXiClientServeur_& ATable) {
  const auto& g = ATable.GestionContenu();
  return g.FTypeInfo ? core::TailleDeclaree(*g.FTypeInfo) : g.FTailleContenu;
}

TSerialisateurArticle::TSerialisateurArticle(objectdb::TNetXi* ANetXi)
    : core::TSerialisateurParametreRaw(TailleDeclareeArticle(*ANetXi->Xi())), FNetXi(ANetXi) {}

const objectdb::TypeGestionContenuArticle& TSerialisateurArticle::Gestion() const {
  if (!FNetXi || !FNetXi->Xi()) throw core::EResultat(String(u"Article sans table"));
  return FNetXi->Xi()->GestionContenu();
}

size_t TSerialisateurArticle::TailleNative() const {
  return FNetXi && FNetXi->Xi() ? static_cast<size_t>(Gestion().FTailleContenu) : 0;
}

void TSerialisateurArticle::Construire(void* AValeur) const { Gestion().FProcConstruire(AValeur); }
void TSerialisateurArticle::Detruire(void* AValeur) const { Gestion().FProcDetruire(AValeur); }
void TSerialisateurArticle::Copier(const void* ASrc, void* ADst, bool) const { Gestion().FProcCopie(ASrc, ADst); }
void TSerialisateurArticle::Effacer(void* AValeur, bool) const { Gestion().FProcFinalise(AValeur, true); }

void TSerialisateurArticle::Ecrire(const void* AValeur, core::IFormatter& AFormateur, bool) const {
  Gestion();
  FNetXi->EcrireArticleEx(AValeur, &AFormateur);
}

void TSerialisateurArticle::Lire(void* AValeur, core::IFormatter& AFormateur, bool) const {
  Gestion();
  core::TConteneurParametre* image = FNetXi->CreerConteneurNetArticle();
  struct TLiberation {
    objectdb::TNetXi* FNetXi;
    core::TConteneurParametre* FImage;
    ~TLiberation() { FNetXi->DetruireConteneurNetArticle(FImage); }
  } liberation{FNetXi, image};
  FNetXi->LireArticleEx(image, &AFormateur, AValeur);
}

void TSerialisateurArticle::SerialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) {
  core::TSerialisateurParametreRaw::SerialiserTout(AFormatter, AFormat);
  VerifierLu(AFormatter->WriteString(FNetXi ? FNetXi->NomDonnee() : String()));
}

void TSerialisateurArticle::DeserialiserTout(core::IFormatter* AFormatter,
                                             core::TypeClasseFormatSerialisation AFormat) {
  core::TSerialisateurParametreRaw::DeserialiserTout(AFormatter, AFormat);
  String nom;
  VerifierLu(AFormatter->ReadString(nom));
  TXiClientServeur_* table = TableDeNom(AFormatter, nom);
  FNetXi = table ? dynamic_cast<objectdb::TNetXi*>(table->GetPersistance()) : nullptr;
  // The table gives this program's record type: values can be held again.
  FTypeNatif = FNetXi != nullptr;
}

void TSerialisateurArticle::TracerDeclaration(core::IFormatter* AFormatter,
                                              core::TypeClasseFormatSerialisation AFormat) {
  core::TSerialisateurParametre::TracerDeclaration(AFormatter, AFormat);
  EcrireBloc(AFormatter, u"NomNetTable", FNetXi ? FNetXi->NomDonnee() : String());
}

// ---- declarations ----

namespace {
// The change on the method of that name, made when the proxy's
// descriptions are (see ModifierMethode).
void ModifierMethodeDeNom(TProxyGeneriqueServiceInvocable& AProxy, const String& AMethode,
                          const TProxyGeneriqueServiceInvocable::TModificationMethode& AModification) {
  if (!AProxy.ModifierMethode(AMethode, AModification))
    throw core::EResultat(u"Méthode " + AMethode + u" absente du service " + AProxy.NomService());
}

// The parameter names the declarations give, one copy each for the whole
// process: a change that holds a name's address and a table's fits in the
// change's own storage, where one holding a copy of the name is allocated
// apart; waiting proxies keep thousands of them.
const String* NomParametre(const String& ANom) {
  static std::mutex verrou;
  static auto* noms = new std::set<String, std::less<>>();  // never freed
  std::lock_guard<std::mutex> garde(verrou);
  return &*noms->insert(ANom).first;
}
}  // namespace

void DeclarerParametreArticle(TProxyGeneriqueServiceInvocable& AProxy, const String& AMethode,
                              const String& AParametre, objectdb::TNetXi* ATable) {
  ModifierMethodeDeNom(AProxy, AMethode, [nom = NomParametre(AParametre), ATable](TInfoMethodeServiceInvocable& m) {
    m.DefinirSerialisateurParametre(*nom, core::CreerRef<TSerialisateurArticle>(ATable));
  });
}

void DeclarerParametreNumeroArticle(TProxyGeneriqueServiceInvocable& AProxy, const String& AMethode,
                                    const String& AParametre, TXiClientServeur_* ATable) {
  ModifierMethodeDeNom(AProxy, AMethode, [nom = NomParametre(AParametre), ATable](TInfoMethodeServiceInvocable& m) {
    m.DefinirSerialisateurParametre(*nom, core::CreerRef<TSerialisateurNumeroArticle>(ATable));
  });
}

void DeclarerParametreNumeroEtGenreArticle(TProxyGeneriqueServiceInvocable& AProxy, const String& AMethode,
                                           const String& AParametre, std::vector<TXiClientServeur_*> ATables,
                                           const String& AParametreGenre) {
  ModifierMethodeDeNom(AProxy, AMethode,
                       [AMethode, AParametre, AParametreGenre, tables = std::move(ATables)](TInfoMethodeServiceInvocable& m) {
                         auto* genre = m.GetInfoParametreDeNom(AParametreGenre);
                         if (!genre)
                           throw core::EResultat(u"Paramètre " + AParametreGenre + u" absent de la méthode " + AMethode);
                         auto s = core::CreerRef<TSerialisateurNumeroEtGenreArticle>(genre, tables);
                         if (AParametre.ends_with(u".Elements")) s->SetElementDeTableau();
                         m.DefinirSerialisateurParametre(AParametre, s);
                       });
}

}  // namespace serverlink
