// The resident int 21h hook of DISKERR; its state sits in the code segment.
    .code16
    .section .text.diskerr_hook, "ax"

armed:      .byte 0
error_code: .byte 0
// Nonzero: the write fails with error_code as its DOS error number, without int 24h.
plain_error: .byte 0
    .p2align 1
writes_before: .word 0
saved_21:      .long 0

// Write to a disk file, data area, with Fail, Retry and Ignore allowed: what DOS puts in AH.
DISK_WRITE_ERROR = 0x3f
FAIL = 3
// The error DOS returns for a call whose critical error was answered with Fail.
FAIL_ON_INT24 = 83

hook:
    cmpb $0x40, %ah
    jne pass
    cmpb $0, %cs:armed
    je pass
    push %ax
    push %dx
    // IOCTL "get device information": bit 7 marks a device, bits 0-5 a file's drive.
    mov $0x4400, %ax
    pushf
    lcall *%cs:saved_21
    jc let_through
    test $0x80, %dl
    jnz let_through
    cmpw $0, %cs:writes_before
    je raise
    decw %cs:writes_before
let_through:
    pop %dx
    pop %ax
pass:
    ljmp *%cs:saved_21

raise:
    movb $0, %cs:armed
    cmpb $0, %cs:plain_error
    jne fail_plainly
    mov %dl, %al
    and $0x3f, %al
    mov $DISK_WRITE_ERROR, %ah
    pop %dx
    push %di
    movzbw %cs:error_code, %di
    int $0x24
    pop %di
    cmp $FAIL, %al
    je failed
    // Retry or Ignore: the write goes to DOS after all.
    pop %ax
    jmp pass
failed:
    mov $FAIL_ON_INT24, %ax
    // The write never reaches DOS: carry set in the caller's flags, AX the error. The
    // caller's AX is still on the stack.
fail_call:
    add $2, %sp
    push %bp
    mov %sp, %bp
    orw $1, 6(%bp)
    pop %bp
    iret

fail_plainly:
    pop %dx
    movzbw %cs:error_code, %ax
    jmp fail_call

// DiskErrArm(code, writes_before, plain_error), called from the compiled code.
    .globl DiskErrArm
DiskErrArm:
    movl 4(%esp), %eax
    mov %al, %cs:error_code
    movl 8(%esp), %eax
    mov %ax, %cs:writes_before
    movl 12(%esp), %eax
    mov %al, %cs:plain_error
    movb $1, %cs:armed
    pushl %ebx
    pushl %esi
    mov $0x21, %al
    mov $hook, %dx
    mov $saved_21, %si
    call dos_save_and_set_vector
    popl %esi
    popl %ebx
    retl
