#include "gui/support/CKindrestAboutDlg.h"

#include "BuildSettings.h"
#include "core/settings/ConfigManager.h"
#include "ui_AboutDlg.h"

namespace
{
// The credit a build leaves as it is is translated; one set at build time
// is shown as set.
const char* const kDefaultCredit =
    QT_TRANSLATE_NOOP("CKindrestAboutDlg", "by the Kindrest developers");
} // namespace

CKindrestAboutDlg::CKindrestAboutDlg(bool bShowOK, QWidget* parent)
    : platform::PropertyPage(parent), m_ui(std::make_unique<Ui::AboutDlg>()), m_bShowOK(bShowOK)
{
    // Title and size of the form (AboutDlg.ui) before its controls exist: the
    // navigation bar names the page, and the window keeps its size when the
    // page is first opened.
    setWindowTitle(tr("About Kindrest"));
    setMinimumSize(501, 310);
}

CKindrestAboutDlg::~CKindrestAboutDlg() = default;

void CKindrestAboutDlg::CreateControls()
{
    m_ui->setupUi(this);
    const QString credit = QString::fromUtf8(KINDREST_AUTHOR_CREDIT);
    m_ui->labelCredit->setText(credit == QLatin1String(kDefaultCredit) ? tr(kDefaultCredit)
                                                                       : credit);
    m_ui->linkMail->setText(QString::fromUtf8(KINDREST_CONTACT_EMAIL));
    m_ui->linkWeb->setText(QStringLiteral("http://") + QString::fromUtf8(KINDREST_WEB_HOST));
    // As OK does in any dialog: the controls' values are taken first, and a
    // failed exchange keeps the dialog open.
    connect(m_ui->buttonOK, &QPushButton::clicked, this,
            [this]
            {
                if (UpdateData(true))
                    accept();
            });
}

bool CKindrestAboutDlg::OnInitDialog()
{
    const bool result = platform::PropertyPage::OnInitDialog();
    m_strVersion = QString::fromStdString(ConfigManager::Instance()->GetHealthSetting()->Version);

    m_ui->linkMail->SetURLPrefix(QStringLiteral("mailto:"));
    m_ui->linkMail->SetURL(QString::fromUtf8(KINDREST_CONTACT_EMAIL));
    m_ui->linkMail->SetTooltip(tr("Email to contract me"));
    m_ui->linkMail->SizeToContent();
    m_ui->linkWeb->SetURLPrefix(QStringLiteral("http://"));
    m_ui->linkWeb->SetURL(QString::fromUtf8(KINDREST_WEB_HOST));
    m_ui->linkWeb->SetTooltip(tr("Donate for better software"));
    m_ui->linkWeb->SizeToContent();

    if (!m_bShowOK)
        m_ui->buttonOK->hide();
    UpdateData(false);
    return result;
}

void CKindrestAboutDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.Text(m_ui->labelVersion, m_strVersion);
}
