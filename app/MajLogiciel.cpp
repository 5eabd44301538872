#include "app/MajLogiciel.h"

#include <spawn.h>
#include <cctype>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>

#include "app/InformationApplication.h"
#include "app/ParametresApplication.h"
#include "platform/Crypto.h"
#include "platform/MajLogicielReseau.h"
#include "platform/FichiersParametres.h"
#include "platform/Texte.h"
#include "platform/Xml.h"

extern char** environ;

namespace app {

namespace fs = std::filesystem;
using core::String;

namespace {

constexpr char16_t kSection[] = u"PARAMETRESMISEAJOUR";

std::optional<core::TypeVersion> LireVersion(const String& t) {
  core::Cardinal n[4] = {};
  size_t i = 0, k = 0;
  for (; k < 4; ++k) {
    if (i >= t.size() || t[i] < u'0' || t[i] > u'9') return std::nullopt;
    uint64_t x = 0;
    while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') {
      x = x * 10 + (t[i++] - u'0');
      if (x > 0xFFFFFFFFu) return std::nullopt;
    }
    n[k] = static_cast<core::Cardinal>(x);
    if (k < 3 && (i >= t.size() || t[i++] != u'.')) return std::nullopt;
  }
  if (i != t.size()) return std::nullopt;
  return core::TypeVersion(n[0], n[1], n[2], n[3]);
}

[[noreturn]] void Echec(String m) { throw EMajLogiciel(u"Mise \u00E0 jour impossible : " + m); }

// What AEtape gives; its refusal becomes the update's.
template <class F>
auto EtapeOuEchec(F&& AEtape) {
  try {
    return AEtape();
  } catch (const EMajLogiciel& e) {
    Echec(e.Message());
  }
}

}  // namespace

EMajLogiciel::EMajLogiciel(String AMessage)
    : std::runtime_error(platform::U8(AMessage)), FMessage(std::move(AMessage)) {}

TypeParametresMaj TypeParametresMaj::Lire(TPersistanceParametresApplicatif& p, const fs::path& rep) {
  TypeParametresMaj r;
  r.Actif = p.LireCle(kSection, u"ACTIF").value_or(u"0") == u"1";
  r.UrlService = p.LireCle(kSection, u"URLSERVICE").value_or(u"");
  if (auto cle = platform::DepuisHexa(platform::U8(p.LireCle(kSection, u"CLESIGNATURE").value_or(u"")))) r.CleSignature = *cle;
  r.RepertoireTelechargement = rep;
  return r;
}

std::string TMajLogicielSW::ComposerDemandeUrlMaj(TypeModeMajOR mode, const core::TypeVersion& actuelle,
                                                  const core::TypeVersion& voulue) {
  platform::DocumentXml d;
  platform::NoeudXml r = d.CreerRacine(u"DemandeUrlMaj");
  r.AjouterEnfant(u"Logiciel").FixerTexte(kIdentifiantMiseAJour);
  r.AjouterEnfant(u"VersionActuelle").FixerTexte(actuelle.VersChaine(4, false));
  r.AjouterEnfant(u"VersionDemandee").FixerTexte(voulue.VersChaine(4, false));
  r.AjouterEnfant(u"Mode").FixerTexte(mode == TypeModeMajOR::MajOR_VersionExacte ? u"VersionExacte" : u"DerniereVersion");
  return d.EnTexteUtf8(false, false);
}

std::string TMajLogicielSW::TexteSigne(const TypeReponseMiseAJour& r) {
  return "MiseAJour\n" + platform::U8(r.Version.VersChaine(4, false)) + "\n" + r.Url + "\n" + std::to_string(r.Taille) + "\n" +
         r.Sha256;
}

TypeReponseMiseAJour TMajLogicielSW::LireMiseAJour(std::string_view xml, std::string_view cle) {
  platform::DocumentXml d;
  if (!d.ChargerUtf8(xml).Ok || d.Racine().Nom() != u"MiseAJour")
    throw EMajLogiciel(u"la r\u00E9ponse du service n'est pas une r\u00E9ponse \"MiseAJour\"");
  const platform::NoeudXml r = d.Racine();
  TypeReponseMiseAJour m;
  const auto version = LireVersion(r.Enfant(u"Version").Texte());
  m.Url = platform::U8(r.Enfant(u"Url").Texte());
  const std::string taille = platform::U8(r.Enfant(u"Taille").Texte());
  m.Sha256 = platform::U8(r.Enfant(u"Sha256").Texte());
  for (auto& c : m.Sha256) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const auto signature = platform::DepuisHexa(platform::U8(r.Enfant(u"Signature").Texte()));
  if (!version || m.Url.empty() || taille.empty() || taille.size() > 19 ||
      taille.find_first_not_of("0123456789") != std::string::npos || m.Sha256.size() != 64 ||
      !platform::DepuisHexa(m.Sha256) || !signature || signature->size() != 32)
    throw EMajLogiciel(u"r\u00E9ponse \"MiseAJour\" incompl\u00E8te ou mal form\u00E9e");
  m.Version = *version;
  m.Taille = std::stoull(taille);
  if (cle.empty())
    throw EMajLogiciel(u"aucune cl\u00E9 n'authentifie le service de mise \u00E0 jour");
  const auto attendu = platform::HmacSha256(cle, TexteSigne(m));
  if (!platform::EgalTempsConstant(attendu.data(), signature->data(), 32))
    throw EMajLogiciel(u"la signature de la r\u00E9ponse est invalide");
  return m;
}

void TMajLogicielSW::ExecuterInstalleur(const fs::path& f) {
  if (::chmod(f.c_str(), 0700) != 0)
    throw EMajLogiciel(u"installeur non ex\u00E9cutable");
  std::string chemin = f.string();
  char* argv[] = {chemin.data(), nullptr};
  pid_t pid;
  if (posix_spawn(&pid, chemin.c_str(), nullptr, nullptr, argv, environ) != 0)
    throw EMajLogiciel(u"l'installeur n'a pas pu \u00EAtre lanc\u00E9");
}

String TMajLogicielSW::MAJAuto(const TypeParametresMaj& p, TypeModeMajOR mode, const core::TypeVersion& voulue,
                               TypeOrigineMaj origine, const TypeExecuteur& executer) {
  if (origine != TypeOrigineMaj::OMaj_Administrateur)
    Echec(u"une mise \u00E0 jour n'est jamais d\u00E9clench\u00E9e par un correspondant");
  if (!p.Actif)
    Echec(u"la mise \u00E0 jour automatique n'est pas activ\u00E9e");
  const auto service = platform::DecouperUrl(platform::U8(p.UrlService));
  if (!service || service->Schema != "http")
    Echec(u"adresse du service invalide : " + p.UrlService);
  platform::ReponseHttpClient rep;
  std::string err;
  if (!platform::PosterHttp(*service, "text/xml; charset=utf-8", ComposerDemandeUrlMaj(mode, VersionProgramme(), voulue), rep,
                            err))
    Echec(platform::U16(err));
  if (rep.Statut != 200)
    Echec(u"le service a r\u00E9pondu " + platform::U16(std::to_string(rep.Statut)));
  const auto m = EtapeOuEchec([&] { return LireMiseAJour(rep.Corps, p.CleSignature); });
  if (mode == TypeModeMajOR::MajOR_VersionExacte && !m.Version.EgalA(voulue, 4))
    Echec(u"le service propose la version " + m.Version.VersChaine(4, false) + u" au lieu de " +
                    voulue.VersChaine(4, false));
  // A signed answer may be replayed: never go back to an older version.
  if (mode == TypeModeMajOR::MajOR_DerniereVersion && !VersionProgramme().InferieurA(m.Version, 4))
    Echec(u"la version propos\u00E9e " + m.Version.VersChaine(4, false) + u" n'est pas plus r\u00E9cente que " +
                    VersionProgramme().VersChaine(4, false));
  if (m.Taille > p.TailleMax)
    Echec(u"fichier trop volumineux");
  const auto ftp = platform::DecouperUrl(m.Url);
  const std::string nom = ftp ? fs::path(ftp->Chemin).filename().string() : std::string();
  if (!ftp || ftp->Schema != "ftp" || nom.empty() || nom == "." || nom == "..")
    Echec(u"adresse de t\u00E9l\u00E9chargement invalide");
  std::error_code ec;
  fs::create_directories(p.RepertoireTelechargement, ec);
  // Private, so that nobody can swap the file between its check and its start.
  fs::permissions(p.RepertoireTelechargement, fs::perms::owner_all, fs::perm_options::replace, ec);
  if (ec)
    Echec(u"dossier de t\u00E9l\u00E9chargement inutilisable");
  const fs::path fichier = p.RepertoireTelechargement / nom;
  if (!platform::TelechargerFtp(*ftp, fichier, m.Taille, err))
    Echec(platform::U16(err));
  std::string contenu;
  platform::LireFichier(fichier, contenu);
  const auto empreinte = platform::Sha256(contenu.data(), contenu.size());
  const std::string hexa = platform::EnHexa(empreinte.data(), empreinte.size());
  if (contenu.size() != m.Taille || !platform::EgalTempsConstant(hexa.data(), m.Sha256.data(), 64)) {
    fs::remove(fichier, ec);
    Echec(u"le fichier t\u00E9l\u00E9charg\u00E9 ne correspond pas \u00E0 son empreinte SHA-256 ; il est supprim\u00E9");
  }
  EtapeOuEchec([&] { executer(fichier); });
  return u"Mise \u00E0 jour vers la version " + m.Version.VersChaine(4, false) + u" lanc\u00E9e.";
}

}  // namespace app
