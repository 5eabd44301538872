#include "web/protocol/CaptureDebug.h"

#include "platform/ContexteProcessus.h"
#include "platform/Horloge.h"
#include "platform/FichiersParametres.h"
#include "platform/Texte.h"
#include "platform/Xml.h"

namespace web::protocol {

namespace {

struct TypeCapture {
  std::filesystem::path Dossier;
  std::function<bool()> Active;
  uint64_t Compteur = 0;
};

TypeCapture& Capture() {
  static platform::EtatProcessus<TypeCapture> c("webclient.CaptureDebug");
  return *c;
}

bool EstSecret(std::u16string_view ANom) {
  return ANom == u"Challenge" || ANom == u"Cle" || ANom == u"Identifiant" || ANom.find(u"MotDePasse") != std::u16string_view::npos;
}

void Masquer(platform::NoeudXml ANoeud) {
  if (EstSecret(ANoeud.Nom())) {
    ANoeud.FixerTexte(u"***");
    return;
  }
  for (const auto& enfant : ANoeud.Enfants()) Masquer(enfant);
}

std::string Deux(int v) { return std::string(1, static_cast<char>('0' + v / 10)) + static_cast<char>('0' + v % 10); }

}  // namespace

void InstallerCaptureDebug(std::filesystem::path ADossierDonnees, std::function<bool()> AActive) {
  Capture().Dossier = std::move(ADossierDonnees);
  Capture().Active = std::move(AActive);
}

void ReinitialiserCaptureDebug() { Capture() = TypeCapture{}; }

bool CaptureDebugActive() {
  const auto& c = Capture();
  return !c.Dossier.empty() && c.Active && c.Active();
}

std::filesystem::path RacineCaptureDebug() {
  if (Capture().Dossier.empty()) return {};
  return Capture().Dossier / "Journaux" / "requetes";
}

std::filesystem::path DossierCaptureDebug() {
  int a, m, j;
  platform::DecoderDate(platform::HorlogeCourante().Maintenant(), a, m, j);
  return Capture().Dossier / "Journaux" / "requetes" / (std::to_string(a) + "-" + Deux(m) + "-" + Deux(j));
}

std::string MasquerSecretsXml(core::StringView AXml) {
  platform::DocumentXml document;
  if (!document.Charger(AXml).Ok || !document.Racine()) return {};
  Masquer(document.Racine());
  return document.EnTexteUtf8(false, true);
}

bool CapturerXmlDebug(core::StringView ANom, core::StringView AXml) {
  if (!CaptureDebugActive()) return false;
  const std::string masque = MasquerSecretsXml(AXml);
  if (masque.empty()) return false;
  std::string nom;
  for (char16_t c : ANom.substr(0, 64))
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_')
      nom.push_back(static_cast<char>(c));
  int h, mi, s, ms;
  platform::DecoderHeure(platform::HorlogeCourante().Maintenant(), h, mi, s, ms);
  const std::filesystem::path dossier = DossierCaptureDebug();
  std::error_code ec;
  std::filesystem::create_directories(dossier, ec);
  std::filesystem::permissions(RacineCaptureDebug(), std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::replace, ec);
  const std::string fichier =
      Deux(h) + Deux(mi) + Deux(s) + "-" + std::to_string(++Capture().Compteur) + "-" + nom + ".xml";
  std::string erreur;
  return platform::EcrireFichierAtomique(dossier / fichier, masque, true, erreur);
}

}  // namespace web::protocol
