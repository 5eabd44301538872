#include "objectdb/FichierDBase.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "core/BoiteMessage.h"
#include "core/FluxFichier.h"
#include "core/ExceptionsRTL.h"
#include "platform/PagesCode.h"
#include "platform/Texte.h"

namespace objectdb {

using platform::PageCode;

namespace {
std::string Utf8(const String& s) { return platform::U8(s); }

String Remplacer(String AFormat, std::initializer_list<String> AValeurs) {
  Integer i = 0;
  for (const String& v : AValeurs) {
    for (const String& marque : {u"%" + platform::U16(std::to_string(i)) + u":s", String(u"%s")}) {
      const auto p = AFormat.find(marque);
      if (p != String::npos) {
        AFormat.replace(p, marque.size(), v);
        break;
      }
    }
    ++i;
  }
  return AFormat;
}

char LettreDeGenre(TypeChampDBase g) {
  switch (g) {
    case TypeChampDBase::DBDATE: return 'D';
    case TypeChampDBase::DBBOOL: return 'L';
    case TypeChampDBase::DBMEMO: return 'M';
    case TypeChampDBase::DBCHAINE: return 'C';
    case TypeChampDBase::DBNUM: return 'N';
  }
  return 'C';
}

TypeChampDBase GenreDeLettre(char c) {
  switch (c) {
    case 'L': return TypeChampDBase::DBBOOL;
    case 'M': return TypeChampDBase::DBMEMO;
    case 'C': return TypeChampDBase::DBCHAINE;
    case 'N': return TypeChampDBase::DBNUM;
    default: return TypeChampDBase::DBDATE;
  }
}

const char16_t* MessageConversion(TypeChampDBase g) {
  switch (g) {
    case TypeChampDBase::DBDATE: return u"Conversion en date impossible.";
    case TypeChampDBase::DBBOOL: return u"Conversion en bouléen impossible.";
    case TypeChampDBase::DBCHAINE: return u"Conversion en chaîne impossible.";
    case TypeChampDBase::DBNUM: return u"Conversion en nombre impossible.";
    case TypeChampDBase::DBMEMO: return u"";
  }
  return u"";
}

const char16_t* GenreEnMots(TypeChampDBase g) {
  switch (g) {
    case TypeChampDBase::DBDATE: return u"Date";
    case TypeChampDBase::DBBOOL: return u"Boolean";
    case TypeChampDBase::DBMEMO: return u"Mémo";
    case TypeChampDBase::DBCHAINE: return u"Chaîne de Caractère";
    case TypeChampDBase::DBNUM: return u"Numérique";
  }
  return u"";
}

String TrimDroite(String s) {
  while (!s.empty() && s.back() <= u' ') s.pop_back();
  return s;
}
String TrimGauche(String s) {
  size_t i = 0;
  while (i < s.size() && s[i] <= u' ') ++i;
  return s.substr(i);
}

// Header fields are read and written one by one so the layout never depends
// on this machine's ABI.
void EcrireEnteteBrut(core::TStream& s, const TypeInfoEntete& e) {
  Byte b[32] = {};
  std::memcpy(b, e.Signature, 4);
  for (int i = 0; i < 4; ++i) b[4 + i] = static_cast<Byte>(static_cast<uint32_t>(e.NombreArticles) >> (8 * i));
  b[8] = e.OffsetArticles & 0xFF; b[9] = e.OffsetArticles >> 8;
  b[10] = e.TailleArticle & 0xFF; b[11] = e.TailleArticle >> 8;
  s.WriteBuffer(b, 32);
}

TypeInfoEntete LireEnteteBrut(core::TStream& s) {
  Byte b[32];
  s.ReadBuffer(b, 32);
  TypeInfoEntete e;
  std::memcpy(e.Signature, b, 4);
  e.NombreArticles = static_cast<Integer>(uint32_t(b[4]) | uint32_t(b[5]) << 8 | uint32_t(b[6]) << 16 | uint32_t(b[7]) << 24);
  e.OffsetArticles = static_cast<core::Word>(b[8] | b[9] << 8);
  e.TailleArticle = static_cast<core::Word>(b[10] | b[11] << 8);
  std::memcpy(e.Dummy, b + 12, 20);
  return e;
}

void EcrireChampBrut(core::TStream& s, const TypeInfoDBChamp& c) {
  Byte b[32] = {};
  std::memcpy(b, c.Nom, 10);
  b[11] = static_cast<Byte>(c.Genre);
  b[16] = c.TailleChamp;
  b[17] = c.Dont;
  s.WriteBuffer(b, 32);
}

TypeInfoDBChamp LireChampBrut(core::TStream& s) {
  Byte b[32];
  s.ReadBuffer(b, 32);
  TypeInfoDBChamp c;
  std::memcpy(c.Nom, b, 10);
  c.ZeroC = b[10];
  c.Genre = static_cast<char>(b[11]);
  c.TailleChamp = b[16];
  c.Dont = b[17];
  return c;
}

String NomDepuisDescripteur(const TypeInfoDBChamp& c) {
  const size_t n = strnlen(c.Nom, sizeof c.Nom);
  return platform::DecoderPageCode(std::string_view(c.Nom, n), PageCode::Ansi1252);
}
}  // namespace

EDBError::EDBError(const String& AMessage) : std::runtime_error(Utf8(AMessage)), FMessage(AMessage) {}

Integer TEncodageDBase::CharToBytes(const char16_t* AChars, Integer ACharCount, Byte* ABytes, Integer AByteCount) const {
  const std::string o = platform::EncoderPageCode(std::u16string_view(AChars, std::max(0, ACharCount)), PageCode::Oem850);
  if (!ABytes) return static_cast<Integer>(o.size());
  const Integer n = std::min<Integer>(AByteCount, static_cast<Integer>(o.size()));
  std::memcpy(ABytes, o.data(), static_cast<size_t>(std::max(0, n)));
  return std::max(0, n);
}

Integer TEncodageDBase::BytesToChars(const Byte* ABytes, Integer AByteCount, char16_t* AChars, Integer ACharCount) const {
  const String t = platform::DecoderPageCode(
      std::string_view(reinterpret_cast<const char*>(ABytes), static_cast<size_t>(std::max(0, AByteCount))), PageCode::Oem850);
  if (!AChars) return static_cast<Integer>(t.size());
  const Integer n = std::min<Integer>(ACharCount, static_cast<Integer>(t.size()));
  std::copy_n(t.data(), std::max(0, n), AChars);
  return std::max(0, n);
}

void TInfoChampDBase::TransfererValeur(bool AOnEcrit, String& AResultat, bool AAConversion) {
  const size_t taille = FInfoChamp.TailleChamp;
  const PageCode page = AAConversion ? PageCode::Oem850 : PageCode::Ansi1252;
  std::string& article = FFichier->FArticle;
  if (static_cast<size_t>(FOffsetDansArticle) + taille > article.size()) return;
  if (AOnEcrit) {
    String v = AResultat.substr(0, taille);
    v.resize(taille, u' ');
    const std::string octets = platform::EncoderPageCode(v, page);
    std::memcpy(article.data() + FOffsetDansArticle, octets.data(), std::min(taille, octets.size()));
    return;
  }
  String v = platform::DecoderPageCode(std::string_view(article).substr(static_cast<size_t>(FOffsetDansArticle), taille), page);
  v = TrimDroite(std::move(v));
  if (FGenre == TypeChampDBase::DBCHAINE) v = TrimGauche(std::move(v));
  AResultat = std::move(v);
}

TFichierDBase::TFichierDBase(const String& ANomFichier) : core::TObjetInterfacable(true), Nom(ANomFichier) {
  const Byte signature[4] = {0x03, 0x5F, 0x04, 0x1C};
  std::memcpy(InfoEntete.Signature, signature, 4);
  InfoEntete.TailleArticle = 1;
  InfoEntete.OffsetArticles = 34;
  FArticle.assign(1, ' ');
}

TFichierDBase::~TFichierDBase() = default;

bool TFichierDBase::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IFluxImportExport>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

core::TRef<TFichierDBase> TFichierDBase::OpenFile(const String& ANomComplet) {
  try {
    auto flux = std::make_unique<core::TFileStream>(std::filesystem::path(Utf8(ANomComplet)), core::TModeFichier::Lecture);
    return CreateFromStream(ANomComplet, std::move(flux));
  } catch (const std::exception&) {
    return {};
  }
}

core::TRef<TFichierDBase> TFichierDBase::CreateFromStream(const String& ANomComplet, std::unique_ptr<core::TStream> AStream) {
  core::TRef<TFichierDBase> f = core::CreerRef<TFichierDBase>(ANomComplet);
  f->FStream = std::move(AStream);
  core::TStream& s = *f->FStream;
  s.SetPosition(0);
  const String corrompu = u"Fichier dBase corrompu : " + ANomComplet;
  try {
    f->InfoEntete = LireEnteteBrut(s);
    const TypeInfoEntete& e = f->InfoEntete;
    if (e.TailleArticle < 1 || e.NombreArticles < 0) throw EDBError(corrompu);
    f->FArticle.assign(e.TailleArticle, ' ');
    Integer offset = 1;
    // A zero-sized field would never move the running offset: refuse it
    // rather than loop.
    while (offset < e.TailleArticle) {
      TypeInfoDBChamp d = LireChampBrut(s);
      if (d.TailleChamp == 0) throw EDBError(corrompu);
      auto champ = std::make_unique<TInfoChampDBase>();
      champ->FInfoChamp = d;
      champ->FNomChamp = NomDepuisDescripteur(d);
      champ->FGenre = GenreDeLettre(d.Genre);
      champ->FOffsetDansArticle = offset;
      champ->FFichier = f.Get();
      offset += d.TailleChamp;
      f->ListeChamps.push_back(std::move(champ));
    }
    if (offset > e.TailleArticle) throw EDBError(corrompu);
    f->FNombreChamps = static_cast<Integer>(f->ListeChamps.size());
    s.ReadBuffer(f->Sequence, 2);
    if (e.OffsetArticles > s.GetSize()) throw EDBError(corrompu);
    s.SetPosition(e.OffsetArticles);
  } catch (const core::EFluxLecture&) {
    throw EDBError(corrompu);
  }
  return f;
}

void TFichierDBase::DefinirChamp(const String& ANomChamp, TypeChampDBase ATypeChamp, Byte ATailleChamp, Byte ADont,
                                 const String& ADescription) {
  auto champ = std::make_unique<TInfoChampDBase>();
  const std::string nom = platform::EncoderPageCode(ANomChamp.substr(0, 10), PageCode::Ansi1252);
  std::memcpy(champ->FInfoChamp.Nom, nom.data(), std::min<size_t>(10, nom.size()));
  champ->FInfoChamp.Genre = LettreDeGenre(ATypeChamp);
  champ->FInfoChamp.TailleChamp = ATailleChamp;
  champ->FInfoChamp.Dont = ADont;
  champ->FNomChamp = NomDepuisDescripteur(champ->FInfoChamp);
  champ->FGenre = ATypeChamp;
  champ->FDescription = ADescription;
  champ->FOffsetDansArticle = InfoEntete.TailleArticle;
  champ->FFichier = this;
  InfoEntete.TailleArticle = static_cast<core::Word>(InfoEntete.TailleArticle + ATailleChamp);
  InfoEntete.OffsetArticles = static_cast<core::Word>(InfoEntete.OffsetArticles + 32);
  FArticle.assign(InfoEntete.TailleArticle, ' ');
  ListeChamps.push_back(std::move(champ));
  FNombreChamps = static_cast<Integer>(ListeChamps.size());
  FCacheLookup.clear();
}

TInfoChampDBase* TFichierDBase::ChampDuNumero(Integer ANumeroChamp) const {
  if (ANumeroChamp < 1 || ANumeroChamp > FNombreChamps) return nullptr;
  return ListeChamps[static_cast<size_t>(ANumeroChamp - 1)].get();
}

TInfoChampDBase* TFichierDBase::GetChampDuNom(const String& ANomChamp, bool ANotifierSiInexistant) {
  TInfoChampDBase* trouve = nullptr;
  auto it = FCacheLookup.find(ANomChamp);
  if (it != FCacheLookup.end()) {
    trouve = it->second;
  } else {
    const String nom = platform::DecoderPageCode(platform::EncoderPageCode(ANomChamp, PageCode::Ansi1252), PageCode::Ansi1252);
    for (const auto& c : ListeChamps)
      if (c->FNomChamp == nom) {
        trouve = c.get();
        break;
      }
    FCacheLookup.emplace(ANomChamp, trouve);
  }
  if (!trouve && ANotifierSiInexistant)
    throw EDBError(Remplacer(u"Le champ \"%0:s\" n'existe pas dans le fichier %1:s.", {ANomChamp, Nom}));
  return trouve;
}

TInfoChampDBase* TFichierDBase::GetChampDuNomDeType(const String& ANomChamp, TypeChampDBase ATypeChamp) {
  TInfoChampDBase* c = GetChampDuNom(ANomChamp, false);
  if (!c || c->FGenre == ATypeChamp) return c;
  throw EDBError(String(MessageConversion(ATypeChamp)) + u"\r\n" +
                 Remplacer(u"Fichier : %0:s; Champ = \"%1:s\"", {Nom, ANomChamp}));
}

void TFichierDBase::LireChampChaine(TFichierDBase& AFichier, const String& ANomChamp, String& AValeur, bool AAConversion) {
  AValeur.clear();
  if (TInfoChampDBase* c = AFichier.GetChampDuNomDeType(ANomChamp, TypeChampDBase::DBCHAINE))
    c->TransfererValeur(false, AValeur, AAConversion);
}

void TFichierDBase::ViderArticleDB() { FArticle.assign(InfoEntete.TailleArticle, ' '); }

bool TFichierDBase::LireArticleDB() {
  if (!FStream) return false;
  FArticle.resize(InfoEntete.TailleArticle);
  return FStream->Read(FArticle.data(), static_cast<int64_t>(FArticle.size())) == static_cast<int64_t>(FArticle.size());
}

void TFichierDBase::EcrireArticleDB(core::TStream& AStream) { AStream.WriteBuffer(FArticle.data(), static_cast<int64_t>(FArticle.size())); }

void TFichierDBase::EcrireEntete(core::TStream& AStream) {
  EcrireEnteteBrut(AStream, InfoEntete);
  for (const auto& c : ListeChamps) EcrireChampBrut(AStream, c->FInfoChamp);
  AStream.WriteBuffer(Sequence, 2);
}

void TFichierDBase::CreerFichier() {
  namespace fs = std::filesystem;
  const fs::path chemin(Utf8(Nom));
  std::error_code ec;
  if (fs::exists(chemin, ec)) {
    fs::path bak = chemin;
    bak.replace_extension(".BAK");
    fs::remove(bak, ec);
    fs::rename(chemin, bak, ec);
  }
  try {
    FStream = std::make_unique<core::TFileStream>(chemin, core::TModeFichier::Creation);
    EcrireEntete(*FStream);
  } catch (const std::exception&) {
    FStream.reset();
    throw EDBError(Remplacer(u"Impossible de créer le fichier %s.", {Nom}));
  }
}

void TFichierDBase::CreerStream() {
  FStream = std::make_unique<core::TMemoryStream>();
  EcrireEntete(*FStream);
}

void TFichierDBase::PasseLecture(const TypeActionDBase& AAction) {
  FStream->SetPosition(InfoEntete.OffsetArticles);
  NumeroRecord = 0;
  bool arreter = false;
  while (!arreter && NumeroRecord < InfoEntete.NombreArticles) {
    ++NumeroRecord;
    if (!LireArticleDB()) break;
    if (static_cast<Byte>(FArticle[0]) < 42) arreter = AAction(*this);
  }
}

void TFichierDBase::PasseEcriture(const TypeActionDBase& APreAction, const TypeActionDBase& AAction,
                                  const TypeActionDBase& APostAction) {
  FStream->SetPosition(InfoEntete.OffsetArticles);
  if (APreAction) APreAction(*this);
  NumeroRecord = 0;
  for (;;) {
    ++NumeroRecord;
    ViderArticleDB();
    const bool arreter = !AAction || AAction(*this);
    if (arreter) {
      const Byte fin = 0x1A;
      FStream->WriteBuffer(&fin, 1);
      FStream->SetPosition(0);
      EcrireEnteteBrut(*FStream, InfoEntete);
      break;
    }
    ++InfoEntete.NombreArticles;
    EcrireArticleDB(*FStream);
  }
  if (APostAction) APostAction(*this);
}

core::TRef<IFluxImportExport> TFichierDBase::RemplirContenu(const TypeActionDBase& APreActionDBase,
                                                          const TypeActionDBase& AActionDBase,
                                                          const TypeActionDBase& APostActionDBase) {
  core::TRef<IFluxImportExport> flux(static_cast<IFluxImportExport*>(this));
  CreerStream();
  PasseEcriture(APreActionDBase, AActionDBase, APostActionDBase);
  return flux;
}

String TFichierDBase::GetDescription() {
  String base = platform::U16(std::filesystem::path(Utf8(Nom)).stem().string());
  const auto souligne = base.find(u'_');
  if (souligne != String::npos) base = base.substr(souligne + 1);
  String r = base + u"; Nom; Genre; Description\r\n";
  for (const auto& c : ListeChamps)
    r += u"; " + c->FNomChamp + u"; " + GenreEnMots(c->FGenre) + u"; " + c->FDescription + u"\r\n";
  return r;
}

bool TFichierDBase::OuvrirFichier(const String& ANomComplet, core::TRef<TFichierDBase>& AFichier) {
  AFichier.Reset();
  AFichier = OpenFile(ANomComplet);
  if (AFichier) return true;
  core::AfficherBoiteMessage(true,
                             Remplacer(u"Impossible d'ouvrir le fichier %s. Le fichier est peut être utilisé par une autre application.",
                                       {ANomComplet}),
                             u"", core::TZkTMsgDlgType::MDTAlerte, 8);
  return false;
}

// A missing field or wrong kind is shown and ends the pass quietly; data that
// does not convert is shown and raised again. The file is freed in every case
// (the counted reference goes out of scope).
void TFichierDBase::ParcourirFichier(const String& ANomComplet, const TypeActionDBase& AAction) {
  core::TRef<TFichierDBase> fichier;
  if (!OuvrirFichier(ANomComplet, fichier)) return;
  try {
    fichier->PasseLecture(AAction);
  } catch (const EDBError& e) {
    core::AfficherBoiteMessage(true, e.Message(), u"", core::TZkTMsgDlgType::MDTAlerte, 8);
  } catch (const core::EConvertError&) {
    core::AfficherBoiteMessage(true, Remplacer(u"Des données du fichier %s sont non conformes.", {ANomComplet}), u"",
                               core::TZkTMsgDlgType::MDTAlerte, 8);
    throw;
  }
}

}  // namespace objectdb
