#include "services/product/ServiceFichierExterne.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <set>

#include "model/queries/BaseXiQdr.h"
#include "objectdb/NetBase.h"
#include "objectdb/OrdresReseau.h"
#include "platform/Fichiers.h"
#include "platform/FichiersParametres.h"
#include "services/shared/FormesOperations.h"
#include "services/shared/LignesContratsQdr.h"
#include "services/shared/ProxyServiceLocal.h"

namespace services::product {

namespace fs = std::filesystem;
using model::shared::TResultatFichierExterne;
using model::shared::TypeFichierExterne;
using CR = model::shared::TypeCompteRenduActionFichierExterne;

namespace {

// The content of a stream, from its start, without moving it when it lies in memory.
std::string_view OctetsDe(core::TStream& AStream, std::string& ATampon) {
  const int64_t taille = AStream.GetSize();
  if (const uint8_t* o = AStream.Octets()) return {reinterpret_cast<const char*>(o), static_cast<size_t>(taille)};
  const int64_t position = AStream.Position();
  ATampon.resize(static_cast<size_t>(taille));
  AStream.SetPosition(0);
  AStream.ReadBuffer(ATampon.data(), taille);
  AStream.SetPosition(position);
  return ATampon;
}

String ChecksumDe(core::TStream& AStream) {
  std::string tampon;
  return model::shared::TXiFichierExterne::ChecksumDe(OctetsDe(AStream, tampon));
}

// Every missing folder of the chain, private to this user.
bool CreerRepertoiresPrives(const fs::path& AChemin) {
  std::error_code ec;
  if (fs::is_directory(AChemin, ec)) return true;
  if (AChemin.has_parent_path() && AChemin.parent_path() != AChemin && !CreerRepertoiresPrives(AChemin.parent_path()))
    return false;
  if (::mkdir(AChemin.c_str(), 0700) == 0) return true;
  return errno == EEXIST && fs::is_directory(AChemin, ec);
}

[[noreturn]] void ArticleInexistant() { shared::LeverResultat<objectdb::TResultatBaseArticleInexistant>(); }

// The stored Windows form of a path under a root.
String FormeWindows(core::StringView AChemin) {
  String r(AChemin);
  std::replace(r.begin(), r.end(), u'/', u'\\');
  return r;
}

void BalayerRepertoire(const std::set<String>& AGardes, const fs::path& ARacine, const fs::path& ARepertoire) {
  std::error_code ec;
  std::vector<fs::directory_entry> entrees;
  for (fs::directory_iterator it(ARepertoire, ec), fin; !ec && it != fin; it.increment(ec)) entrees.push_back(*it);
  for (const fs::directory_entry& e : entrees) {
    const fs::file_status s = e.symlink_status(ec);
    if (ec) continue;
    if (fs::is_directory(s)) {
      BalayerRepertoire(AGardes, ARacine, e.path());
      if (platform::TDirectory::FilesCount(platform::DepuisChemin(e.path())) == 0) fs::remove(e.path(), ec);
      continue;
    }
    // A file or a link (deleted as an entry: its target is never reached).
    const String relatif = FormeWindows(platform::DepuisChemin(e.path().lexically_relative(ARacine)));
    if (!AGardes.count(relatif)) fs::remove(e.path(), ec);
  }
}

}  // namespace

TServiceFichierExterne::TServiceFichierExterne(objectdb::TListeProxiesServicesInvocables* AListeProxies,
                                               objectdb::TBaseXi* ABaseXi, objectdb::IControleBase* AControleBase,
                                               model::shared::TXiFichierExterne* ATableFichierExterne)
    : shared::TServicesBaseTransactionnel(AListeProxies, ABaseXi),
      FControleBase(AControleBase),
      FTableFichierExterne(ATableFichierExterne) {}

TServiceFichierExterne::TServiceFichierExterne(objectdb::TListeProxiesServicesInvocables* AListeProxies,
                                               objectdb::TBaseXi* ABaseXi, objectdb::TNetBase* ANetBase)
    : TServiceFichierExterne(AListeProxies, ABaseXi, ANetBase,
                             dynamic_cast<model::queries::TBaseXiQdr&>(*ABaseXi).XiFichierExterne()) {}

void TServiceFichierExterne::DefinirProxies() {
  EnregistrerProxy(model::contracts::IServiceFichierExterne::IID, core::CreerRef<shared::TProxyServiceLocal>(),
                   shared::kVisibiliteLocale);
}

bool TServiceFichierExterne::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<model::contracts::IServiceFichierExterne>(this, AIID, AObjet) ||
         shared::TServicesBaseTransactionnel::GetInterfacePropre(AIID, AObjet);
}

void TServiceFichierExterne::AnalyserAntiVirus(const String&, core::TStream*) {}

fs::path TServiceFichierExterne::CheminComplet(Cardinal AGenre, const String& ANomFichierRelatif) {
  const String racine = Table().GetRepertoireRacinePourGenre(AGenre);
  std::error_code ec;
  const fs::path absolue = racine.empty() ? fs::path() : fs::absolute(platform::VersChemin(racine), ec);
  const auto chemin = absolue.empty() ? std::nullopt : platform::CheminSousRacine(absolue, ANomFichierRelatif);
  // No root, or a name that would leave it: refused before anything is written.
  if (!chemin || *chemin == absolue.lexically_normal()) TResultatFichierExterne::RaiseException(CR::CRFEX_FichierInexistant);
  return *chemin;
}

void TServiceFichierExterne::EcrireFichier(const fs::path& AChemin, core::TStream& AStream) {
  if (!CreerRepertoiresPrives(AChemin.parent_path())) TResultatFichierExterne::RaiseException(CR::CRFEX_ErreurCreationRepertoire);
  std::string tampon, erreur;
  if (!platform::EcrireFichierAtomique(AChemin, OctetsDe(AStream, tampon), true, erreur))
    throw core::EFluxEcriture(erreur);
}

std::unique_ptr<core::TFluxSerialisable, core::TLibereur> TServiceFichierExterne::CopieAvantModification(
    Cardinal ANumero) {
  if (FControleBase && FControleBase->GetSauverModifications()) return nullptr;
  try {
    return Table().GetStream(ANumero);
  } catch (const std::exception&) {
    return nullptr;  // no copy: the change goes on without one
  }
}

fs::path TServiceFichierExterne::RepertoireRollBack() const {
  const auto* c = dynamic_cast<const IConfigurationServiceFichierExterne*>(Table().Configuration());
  const String racine = c ? c->GetRacineRepertoireTransaction() : String();
  return racine.empty() ? fs::path() : platform::VersChemin(racine) / platform::VersChemin(kRepertoireRollBack);
}

void TServiceFichierExterne::EnregistrerRollBackInformation(Cardinal AIdent, const core::TFluxSerialisable* ACopie) {
  const fs::path repertoire = RepertoireRollBack();
  if (AIdent == 0 || !ACopie || repertoire.empty()) return;
  CreerRepertoiresPrives(repertoire);
  // Only the first copy counts: the content from before the first change.
  const fs::path fichier = repertoire / std::to_string(AIdent);
  const int f = ::open(fichier.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (f < 0) return;
  const auto& octets = ACopie->Donnees();
  size_t ecrit = 0;
  while (ecrit < octets.size()) {
    const ssize_t n = ::write(f, octets.data() + ecrit, octets.size() - ecrit);
    if (n <= 0 && errno != EINTR) break;
    if (n > 0) ecrit += static_cast<size_t>(n);
  }
  ::close(f);
  // A cut copy would put back a wrong content: none is better.
  if (ecrit != octets.size()) ::unlink(fichier.c_str());
}

void TServiceFichierExterne::CreerFichier(const String& ANomFichierRelatif, Cardinal AGenre,
                                          core::TFluxSerialisable* AStream, Cardinal& ANumeroCree) {
  if (!AStream) ArticleInexistant();
  AnalyserAntiVirus(ANomFichierRelatif, AStream);
  const fs::path chemin = CheminComplet(AGenre, ANomFichierRelatif);
  shared::EnTransaction(*this, [&] {
    CreerEnregistrement(ANomFichierRelatif, AGenre, AStream->GetSize(), ChecksumDe(*AStream), ANumeroCree);
    EcrireFichier(chemin, *AStream);
  });
}

void TServiceFichierExterne::CreerEnregistrement(const String& ANomFichierRelatif, Cardinal AGenre, core::Int64 ATaille,
                                                 const String& ACheckSum, Cardinal& ANumeroCree) {
  TypeFichierExterne f;
  Table().InitialiserArticle(f);
  f.Ident = 0;
  f.Genre = AGenre;
  f.CheminRelatif = ANomFichierRelatif;
  f.Taille = ATaille;
  f.Checksum = ACheckSum;
  ANumeroCree = Table().CreerCS(f);
}

void TServiceFichierExterne::CreerEnregistrementFichier(const String& ANomFichierRelatif, Cardinal AGenre,
                                                        core::TFluxSerialisable* AStream, Cardinal& ANumeroCree) {
  std::error_code ec;
  if (!fs::exists(CheminComplet(AGenre, ANomFichierRelatif), ec)) return;
  if (!AStream) ArticleInexistant();
  AnalyserAntiVirus(ANomFichierRelatif, AStream);
  shared::EnTransaction(*this, [&] {
    CreerEnregistrement(ANomFichierRelatif, AGenre, AStream->GetSize(), ChecksumDe(*AStream), ANumeroCree);
  });
}

void TServiceFichierExterne::ModifierNomFichier(Cardinal ANumero, const String& ANomFichierRelatif) {
  const TypeFichierExterne* lu = Table().Lire(ANumero);
  if (!lu) ArticleInexistant();
  TypeFichierExterne f = *lu;
  shared::TGardeTransaction garde(CreerTransaction(false));
  const auto copie = CopieAvantModification(ANumero);
  const String ancien = f.CheminRelatif;
  f.CheminRelatif = ANomFichierRelatif;
  Table().ModifierCS(ANumero, f);
  if (!RenommerFichierPhysique(ancien, ANomFichierRelatif, f.Genre))
    TResultatFichierExterne::RaiseException(CR::CRFEX_ErreurRenommageFichierPhysique);  // the guard rolls back
  garde.Commit();
  EnregistrerRollBackInformation(f.Ident, copie.get());
}

void TServiceFichierExterne::ModifierFichier(Cardinal ANumero, core::TFluxSerialisable* AStream,
                                             bool AFichierPhysiqueSeulement) {
  const TypeFichierExterne* lu = Table().Lire(ANumero);
  if (!lu || !AStream) ArticleInexistant();
  TypeFichierExterne f = *lu;
  AnalyserAntiVirus(f.CheminRelatif, AStream);
  const fs::path chemin = CheminComplet(f.Genre, f.CheminRelatif);
  const auto copie = AFichierPhysiqueSeulement ? nullptr : CopieAvantModification(ANumero);
  EcrireFichier(chemin, *AStream);
  if (AFichierPhysiqueSeulement) return;
  AStream->SetPosition(0);
  f.Taille = AStream->GetSize();
  f.Checksum = ChecksumDe(*AStream);
  Table().ModifierCS(ANumero, f);
  EnregistrerRollBackInformation(f.Ident, copie.get());
}

bool TServiceFichierExterne::ModifierEnregistrement(Cardinal ANumero, core::TFluxSerialisable* AStream) {
  const TypeFichierExterne* lu = Table().Lire(ANumero);
  if (!lu || !AStream) ArticleInexistant();
  TypeFichierExterne f = *lu;
  AStream->SetPosition(0);
  f.Taille = AStream->GetSize();
  f.Checksum = ChecksumDe(*AStream);
  Table().ModifierCS(ANumero, f);
  return true;
}

bool TServiceFichierExterne::RenommerFichierPhysique(const String& AAncien, const String& ANouveau, Cardinal AGenre) {
  try {
    const fs::path de = CheminComplet(AGenre, AAncien);
    const fs::path vers = CheminComplet(AGenre, ANouveau);
    std::error_code ec;
    // The system's move of a file never replaces another one.
    if (!fs::is_regular_file(fs::symlink_status(de, ec)) || fs::exists(fs::symlink_status(vers, ec))) return false;
    fs::rename(de, vers, ec);
    return !ec;
  } catch (const core::EResultat&) {
    return false;  // a name refused
  }
}

void TServiceFichierExterne::GestionFichierPhysiqueAbsent(Cardinal ANumero) {
  const TypeFichierExterne* lu = Table().Lire(ANumero);
  if (!lu) return;
  TypeFichierExterne f = *lu;
  f.Taille = 0;
  f.Checksum.clear();
  Table().ModifierCS(ANumero, f);
}

void TServiceFichierExterne::SupprimerFichier(Cardinal ANumero, bool AAccepteFichierPhysiqueAbsent) {
  const TypeFichierExterne* lu = Table().Lire(ANumero);
  if (!lu) ArticleInexistant();
  const Cardinal ident = lu->Ident;
  const fs::path chemin = CheminComplet(lu->Genre, lu->CheminRelatif);
  {
    shared::TGardeTransaction garde(CreerTransaction(false));
    const auto copie = CopieAvantModification(ANumero);
    const bool supprime = ::unlink(chemin.c_str()) == 0;
    std::error_code ec;
    if (!supprime && (!AAccepteFichierPhysiqueAbsent || fs::exists(fs::symlink_status(chemin, ec))))
      TResultatFichierExterne::RaiseException(CR::CRFEX_ErreurSuppressionFichierPhysique);  // the row stays
    garde.Commit();
    EnregistrerRollBackInformation(ident, copie.get());
  }
  // In the caller's transaction: a refusal of the table comes after the file is gone.
  Table().DetruireCS(ANumero);
}

bool TServiceFichierExterne::SupprimerFichierPhysique(Cardinal ANumero) {
  const TypeFichierExterne* lu = Table().Lire(ANumero);
  if (!lu) return false;
  try {
    return ::unlink(CheminComplet(lu->Genre, lu->CheminRelatif).c_str()) == 0;
  } catch (const core::EResultat&) {
    return false;
  }
}

void TServiceFichierExterne::SupprimerArticle(Cardinal ANumero) {
  if (!Table().Existe(ANumero)) ArticleInexistant();
  Table().DetruireCS(ANumero);
}

void TServiceFichierExterne::SupprimerFichiersObsoletes() {
  const auto* c = dynamic_cast<const IConfigurationServiceFichierExterne*>(Table().Configuration());
  if (!c) return;
  auto genres = c->GenresFichierExterne();
  std::sort(genres.begin(), genres.end(), [](const auto& a, const auto& b) { return a.Genre < b.Genre; });
  constexpr unsigned kDeux =
      IConfigurationServiceFichierExterne::kASynchroniser | IConfigurationServiceFichierExterne::kSuppressionFichiersObsoletes;
  for (const auto& g : genres) {
    if ((g.Options & kDeux) != kDeux) continue;
    const String racineTexte = Table().GetRepertoireRacinePourGenre(g.Genre);
    if (racineTexte.empty()) continue;
    std::error_code ec;
    const fs::path racine = fs::absolute(platform::VersChemin(racineTexte), ec).lexically_normal();
    if (ec || !fs::is_directory(fs::symlink_status(racine, ec))) continue;
    std::set<String> gardes;
    for (Cardinal n : Table().GetListeFichiersExternesDuGenre(g.Genre)) gardes.insert(FormeWindows(Table().CheminRelatif(n)));
    BalayerRepertoire(gardes, racine, racine);
  }
}

void TServiceFichierExterne::SupprimerRollBackInformations() {
  const fs::path repertoire = RepertoireRollBack();
  std::error_code ec;
  if (repertoire.empty() || !fs::is_directory(repertoire, ec)) return;
  std::u16string erreur;
  platform::TDirectory::DeleteContent(platform::DepuisChemin(repertoire), u"*.*", erreur);
}

void TServiceFichierExterne::RollBack() {
  const fs::path repertoire = RepertoireRollBack();
  std::error_code ec;
  if (repertoire.empty() || !fs::is_directory(repertoire, ec)) return;
  for (fs::directory_iterator it(repertoire, ec), fin; !ec && it != fin; it.increment(ec)) {
    try {
      if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
      const std::string nom = it->path().filename().string();
      if (nom.empty() || nom.size() > 10 || !std::all_of(nom.begin(), nom.end(), [](char c) { return c >= '0' && c <= '9'; }))
        continue;
      const unsigned long long ident = std::stoull(nom);
      if (ident == 0 || ident > 0xFFFFFFFFull) continue;
      const Cardinal numero = Table().IdentEnNumero(static_cast<Cardinal>(ident));
      if (!numero || !Table().Existe(numero)) continue;
      std::string contenu;
      if (!platform::LireFichier(it->path(), contenu)) continue;
      auto flux = core::Creer<core::TFluxSerialisable>();
      flux->Write(contenu.data(), static_cast<int64_t>(contenu.size()));
      flux->SetPosition(0);
      ModifierFichier(numero, flux.get(), true);
    } catch (const std::exception&) {
      // This copy is lost; the next ones are still put back.
    }
  }
  SupprimerRollBackInformations();
}

}  // namespace services::product
